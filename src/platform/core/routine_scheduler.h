#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {

class Component;
class World;

// The routines of a world. Each belongs to a component and remembers the component's routine
// epoch at its start: deactivation or destruction of the owner changes the epoch (or the id),
// and from then on the routine is never resumed again, only freed.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine up to its first wait; returns {} when it finished at once.
  RoutineId Start(World& world, Component& owner, Routine routine);
  void Stop(RoutineId id);
  // Resumes every routine whose wait is over; routines started meanwhile wait for next frame.
  void Resume(World& world);
  int size() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    Routine::Handle handle;
    ObjectId owner;
    std::uint32_t epoch;
    std::uint64_t id;
    bool stopped;
  };

  bool IsDue(const World& world, const Routine::Wait& wait) const;
  // Resumes one routine; false when it is over (finished, failed or stopped meanwhile).
  bool Run(World& world, size_t index);

  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
