#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Identity of an engine object. Index 0 is never used, so a zeroed id is null; the generation
// changes when the object is destroyed and when it is retired (a pooled copy given back), so an
// id never matches again once its object is gone or has begun another life.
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

  // The id of this life of the object.
  ObjectId Id() const { return id_; }
  // An id for every life of the object, until it is destroyed; resolve it with FindLasting.
  ObjectId LastingId() const { return {id_.index, slots_[id_.index].birth}; }

  // The object behind an id, or null once that object is gone or retired.
  static Object* Find(ObjectId id) {
    const std::vector<Slot>& slots = slots_;
    // Slot 0 never holds an object, so the null id needs no test of its own.
    if (id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  // The object behind a lasting id, or null once that object is destroyed.
  static Object* FindLasting(ObjectId lastingId) {
    const std::vector<Slot>& slots = slots_;
    if (lastingId.index >= slots.size()) return nullptr;
    const Slot& slot = slots[lastingId.index];
    // A later occupant of the slot was born at a later generation.
    return slot.object && slot.birth == lastingId.generation ? slot.object : nullptr;
  }
  // Asks for the slot an id is looked up in, ahead of a walk reaching it. Never faults, even
  // for an id past the table.
  static void PrefetchSlot(ObjectId id) { __builtin_prefetch(slots_.data() + id.index); }

 protected:
  Object();

 private:
  friend class ObjectPool;

  // Gives the object a new id: every id taken so far stops matching, the object itself stays.
  // A pool does this when a copy comes back, so that nothing from its last use reaches its next.
  void Retire();

  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;  // the current id's
    std::uint32_t birth = 0;       // the generation when the object took the slot: its lasting id
  };

  // Constant-initialised, so it exists before any object and lookups stay inline.
  static inline std::vector<Slot> slots_;

  ObjectId id_;
};

}  // namespace engine
