#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// A template for scene objects: a name and a function that fills a fresh root object with
// components and children. World::Instantiate makes a copy by running it; the copy's Awake and
// OnEnable run once the whole copy is built.
struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;
};

}  // namespace engine
