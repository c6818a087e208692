#include "platform/core/object.h"

namespace engine {
namespace {

// The slots of destroyed objects, taken again last freed first. Constant-initialised, as the
// table is, so that no object's construction asks whether it exists yet.
constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

Object::Object() {
  auto& slots = slots_;
  auto& free = freeSlots;
  // Slot 0 stays empty so that ObjectId{} never resolves.
  if (slots.empty()) slots.emplace_back();
  std::uint32_t index;
  if (free.empty()) {
    index = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  } else {
    index = free.back();
    free.pop_back();
  }
  Slot& slot = slots[index];
  slot.object = this;
  slot.birth = slot.generation;
  id_ = {index, slot.generation};
}

Object::~Object() {
  Slot& slot = slots_[id_.index];
  slot.object = nullptr;
  ++slot.generation;
  freeSlots.push_back(id_.index);
}

void Object::Retire() { id_.generation = ++slots_[id_.index].generation; }

}  // namespace engine
