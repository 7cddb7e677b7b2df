#include "platform/scene/handle.h"

#include <vector>

namespace gravelark {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// The table outlives every engine, so that a handle kept across a relaunch reads as empty.
std::vector<Slot> slots;
std::vector<std::uint32_t> freeSlots;

}  // namespace

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(slots.size());
        slots.emplace_back();
    }
    const std::uint32_t index = freeSlots.back();
    freeSlots.pop_back();
    slots[index].object = this;
    m_instanceId = {index, slots[index].generation};
}

Object::~Object() {
    slots[m_instanceId.index] = {nullptr, m_instanceId.generation + 1};
    freeSlots.push_back(m_instanceId.index);
}

Object* Object::Resolve(ObjectId id) {
    return id.index < slots.size() && slots[id.index].generation == id.generation ? slots[id.index].object
                                                                                  : nullptr;
}

}  // namespace gravelark
