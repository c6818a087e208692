#include "platform/core/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

// Slot 0 stays empty so that ObjectId{} never resolves.
std::vector<Slot>& Slots() {
  static std::vector<Slot> slots(1);
  return slots;
}

std::vector<std::uint32_t>& FreeSlots() {
  static std::vector<std::uint32_t> free;
  return free;
}

}  // namespace

Object::Object() {
  auto& slots = Slots();
  auto& free = FreeSlots();
  std::uint32_t index;
  if (free.empty()) {
    index = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  } else {
    index = free.back();
    free.pop_back();
  }
  slots[index].object = this;
  id_ = {index, slots[index].generation};
}

Object::~Object() {
  Slot& slot = Slots()[id_.index];
  slot.object = nullptr;
  ++slot.generation;
  FreeSlots().push_back(id_.index);
}

Object* Object::Find(ObjectId id) {
  const auto& slots = Slots();
  if (id.index == 0 || id.index >= slots.size()) return nullptr;
  const Slot& slot = slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
