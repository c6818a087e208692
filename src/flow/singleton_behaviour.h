#pragma once

#include "platform/core/application.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"

namespace tt {

// Base of the game's scene-wide managers. Nothing registers itself: the first access after
// the cached one is gone finds the first active component of type T in the loaded scenes.
template <class T>
class SingletonBehaviour : public engine::Component {
 public:
  // Null when no such component exists.
  static T* instance() {
    if (!_instance) _instance = engine::Application::Current().world().FindObjectOfType<T>();
    return _instance.Get();
  }

 private:
  static inline engine::Ref<T> _instance;
};

}  // namespace tt
