// Engine objects and generational handles: a handle to a destroyed object reads as empty.
#pragma once

#include <cstdint>

namespace Engine {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object
    friend bool operator==(ObjectId, ObjectId) = default;
};

// Base of everything a handle can point at (nodes, behaviours). Registers itself for its whole life.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id; }
    // The live object with this id, or null once it is destroyed. O(1).
    static Object* Find(ObjectId id);
    // How many objects are alive; for leak checks in tests.
    static std::uint32_t LiveCount();

private:
    ObjectId id;
};

// A non-owning reference that survives its target: Get() is null after the target is destroyed,
// even if the slot was reused since.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : id(object ? object->Id() : ObjectId{}) {}  // NOLINT: implicit like a pointer

    T* Get() const { return static_cast<T*>(Object::Find(id)); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }
    void Reset() { id = {}; }
    ObjectId Id() const { return id; }
    friend bool operator==(const Handle& a, const Handle& b) { return a.id == b.id; }

private:
    ObjectId id;
};

}  // namespace Engine
