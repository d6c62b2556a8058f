/*
 * Keeps a table of slots in which each live object holds one index. An object's id pairs that
 * index with the slot's generation, and Find answers only while the two generations agree.
 * Destruction raises the generation and frees the slot for reuse, so old ids stop matching before
 * a new object moves in.
 */
#include "platform/core/Object.h"

#include <vector>

namespace Engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::uint32_t live = 0;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() {
    Registry& r = GetRegistry();
    std::uint32_t index;
    if (!r.freeSlots.empty()) {
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    r.slots[index].object = this;
    id = {index, r.slots[index].generation};
    ++r.live;
}

Object::~Object() {
    Registry& r = GetRegistry();
    Slot& slot = r.slots[id.index];
    slot.object = nullptr;
    // On wrap-around the count skips 0, which Find treats as an id that names nothing.
    if (++slot.generation == 0) slot.generation = 1;
    r.freeSlots.push_back(id.index);
    --r.live;
}

Object* Object::Find(ObjectId id) {
    const Registry& r = GetRegistry();
    if (id.generation == 0 || id.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

std::uint32_t Object::LiveCount() { return GetRegistry().live; }

}  // namespace Engine
