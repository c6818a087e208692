#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class GameObject;

// Objects owned in order: a transform's children, a scene's roots. Every object knows its slot
// here, so one leaves in O(1) however many siblings it has (a parent may hold thousands): it
// leaves a hole, closed up before the list is next read by position, or once the holes outnumber
// the objects. The last object leaves without a hole, so emptying from the back never closes up.
class OwnedObjects {
 public:
  void Add(std::unique_ptr<GameObject> object);
  // `object` must be in this list.
  std::unique_ptr<GameObject> Take(GameObject& object);

  int size() const { return static_cast<int>(items_.size() - holes_); }
  GameObject& at(int index) const;
  int IndexOf(const GameObject& object) const;
  // Moves the object at `from` to `to`, the others keeping their order.
  void Move(int from, int to);

  // Over the objects, not the holes; the list must not change meanwhile.
  template <class Call>
  void ForEach(Call&& call) const {
    for (const std::unique_ptr<GameObject>& item : items_)
      if (item) call(*item);
  }
  // The entries as stored, holes (null) included: for a walk that asks for them ahead of use.
  std::span<const std::unique_ptr<GameObject>> entries() const { return items_; }

 private:
  void CloseHoles() const;

  // Closing up changes no object, only where the list keeps it.
  mutable std::vector<std::unique_ptr<GameObject>> items_;
  mutable std::size_t holes_ = 0;
};

}  // namespace engine
