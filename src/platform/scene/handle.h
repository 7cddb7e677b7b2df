// References that may outlive what they refer to. A handle is an index and a generation, and reads as
// empty once its object has been destroyed. Main thread only.
#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>

namespace gravelark {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never given out
    bool operator==(const ObjectId&) const = default;
};

// The base of everything that a handle can refer to.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId InstanceId() const { return m_instanceId; }
    static Object* Resolve(ObjectId id);

private:
    ObjectId m_instanceId;
};

// Converts to and from T*, so it is used like a pointer. T may be incomplete where a handle is declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_id(object ? object->InstanceId() : ObjectId{}) {}
    Handle(T& object) : Handle(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return static_cast<T*>(Object::Resolve(m_id)); }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        assert(object && "empty handle");
        return *object;
    }

private:
    ObjectId m_id;
};

}  // namespace gravelark
