#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/owned_objects.h"

namespace engine {

class GameObject;

// A loaded scene: its name, build index and the root objects it owns, in creation order.
class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  // -1 for scenes that were not loaded from the build list.
  int buildIndex() const { return buildIndex_; }
  int rootCount() const { return roots_.size(); }
  GameObject& GetRoot(int index) const { return roots_.at(index); }

 private:
  friend class Transform;
  friend class World;

  std::string name_;
  int buildIndex_;
  OwnedObjects roots_;
};

}  // namespace engine
