// Values that the layers above the engine keep per world (the board's tuning and themes, where the
// player's data lives): one value per type, owned by the world and destroyed with it. The engine never
// looks inside them, so it needs no knowledge of the layers that put them here.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class WorldServices {
public:
    WorldServices() = default;
    WorldServices(const WorldServices&) = delete;
    WorldServices& operator=(const WorldServices&) = delete;

    // The value of type T, or null when none was put here.
    template <class T>
    T* Find() const {
        for (const Slot& slot : slots)
            if (slot.type == Key<T>()) return static_cast<T*>(slot.value.get());
        return nullptr;
    }

    // Puts a T made from `args` here, replacing an earlier one.
    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        auto value = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *value;
        for (Slot& slot : slots)
            if (slot.type == Key<T>()) {
                slot.value = std::move(value);
                return ref;
            }
        slots.push_back({Key<T>(), std::move(value)});
        return ref;
    }

    // Destroys every value, the latest first.
    void Clear() {
        while (!slots.empty()) slots.pop_back();
    }

private:
    // One address per type, a cheap key to compare on the per-frame lookups.
    template <class T>
    static const void* Key() {
        static const char key = 0;
        return &key;
    }
    struct Slot {
        const void* type;
        std::shared_ptr<void> value;
    };
    std::vector<Slot> slots;
};

}  // namespace Engine
