#pragma once

#include <cstdint>

namespace engine {

// Identity of a live engine object. Index 0 is never used, so a zeroed id is null; the
// generation changes when a slot is reused, so an id of a destroyed object never matches again.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  friend bool operator==(ObjectId, ObjectId) = default;
};

// Base of everything a Ref<T> can point at: scene objects, components and tweens.
// Registers itself in a process-wide slot table for its whole life; main thread only.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return id_; }

  // The object behind an id, or null once that object is gone.
  static Object* Find(ObjectId id);

 protected:
  Object();

 private:
  ObjectId id_;
};

}  // namespace engine
