/*
 * Keeps each object's ownedSlot_ equal to its index in the vector, so Take finds its entry without
 * a search. Take leaves a null entry behind, and at, IndexOf and Move close such holes first,
 * because an index counts objects only when no holes lie between them.
 */
#include "platform/core/owned_objects.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/game_object.h"

namespace engine {

void OwnedObjects::Add(std::unique_ptr<GameObject> object) {
  // The smallest block the heap hands out holds three; most objects have no more children.
  if (items_.capacity() == 0) items_.reserve(3);
  object->transform().ownedSlot_ = items_.size();
  items_.push_back(std::move(object));
}

std::unique_ptr<GameObject> OwnedObjects::Take(GameObject& object) {
  const std::size_t slot = object.transform().ownedSlot_;
  if (slot >= items_.size() || items_[slot].get() != &object)
    throw std::logic_error("The owning list lost track of " + object.name());
  std::unique_ptr<GameObject> taken = std::move(items_[slot]);
  ++holes_;
  // Drops every hole now at the end, including older ones uncovered by this object's leaving.
  while (!items_.empty() && !items_.back()) {
    items_.pop_back();
    --holes_;
  }
  // Of 10 objects taken from the front, the sixth leaves 6 holes against 4 objects and closes up.
  if (holes_ > static_cast<std::size_t>(size())) CloseHoles();
  return taken;
}

GameObject& OwnedObjects::at(int index) const {
  if (holes_ > 0) CloseHoles();
  return *items_[static_cast<std::size_t>(index)];
}

int OwnedObjects::IndexOf(const GameObject& object) const {
  if (holes_ > 0) CloseHoles();
  return static_cast<int>(object.transform().ownedSlot_);
}

void OwnedObjects::Move(int from, int to) {
  if (holes_ > 0) CloseHoles();
  const auto first = items_.begin();
  if (from < to) {
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else if (from > to) {
    std::rotate(first + to, first + from, first + from + 1);
  }
  // Only slots between the two ends have shifted: Move(1, 3) turns a b c d into a c d b and
  // renumbers 1 to 3.
  for (int i = std::min(from, to); i <= std::max(from, to); ++i)
    items_[static_cast<std::size_t>(i)]->transform().ownedSlot_ = static_cast<std::size_t>(i);
}

void OwnedObjects::CloseHoles() const {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (!items_[i]) continue;
    items_[i]->transform().ownedSlot_ = kept;
    if (i != kept) items_[kept] = std::move(items_[i]);
    ++kept;
  }
  items_.resize(kept);
  holes_ = 0;
}

}  // namespace engine
