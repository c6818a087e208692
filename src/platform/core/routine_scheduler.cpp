#include "platform/core/routine_scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/world.h"

namespace engine {
namespace {

// Sums of 1/60 s steps drift by a few ulps; a wait counts as over within this margin.
constexpr double kClockTolerance = 1e-6;

}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (Entry& entry : entries_) {
    if (entry.handle) entry.handle.destroy();
  }
}

RoutineId RoutineScheduler::Start(World& world, Component& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  handle.promise().world = &world;
  const std::uint64_t id = nextId_++;
  entries_.push_back({handle, owner.Id(), owner.routineEpoch(), id, false});
  return Run(world, entries_.size() - 1) ? RoutineId{id} : RoutineId{};
}

void RoutineScheduler::Stop(RoutineId id) {
  // Only marked: the routine may be the one running now. Resume frees it.
  for (Entry& entry : entries_) {
    if (entry.id == id.value) entry.stopped = true;
  }
}

bool RoutineScheduler::IsDue(const World& world, const Routine::Wait& wait) const {
  const Time& time = world.time();
  if (time.frameCount() <= wait.suspendedInFrame) return false;
  switch (wait.kind) {
    case Routine::Wait::Kind::None:
    case Routine::Wait::Kind::Frame:
      return true;
    case Routine::Wait::Kind::GameTime:
      return time.time() + kClockTolerance >= wait.until;
    case Routine::Wait::Kind::RealTime:
      return time.realtimeSinceStartup() + kClockTolerance >= wait.until;
    case Routine::Wait::Kind::Condition:
      return false;  // tested by Resume, which owns the predicate while it runs
  }
  return false;
}

bool RoutineScheduler::Run(World& world, size_t index) {
  // Entries may be appended (and the vector moved) while the routine runs: go by index.
  const Routine::Handle handle = entries_[index].handle;
  handle.resume();
  Entry& entry = entries_[index];
  const auto& promise = handle.promise();
  if (promise.error) {
    auto* owner = static_cast<Component*>(Object::Find(entry.owner));
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& error) {
      if (owner) world.ReportException(*owner, "a routine", error.what());
    } catch (...) {
      if (owner) world.ReportException(*owner, "a routine", "unknown exception");
    }
  }
  if (handle.done() || entry.stopped) {
    handle.destroy();
    entry.handle = {};
    return false;
  }
  return true;
}

void RoutineScheduler::Resume(World& world) {
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = entries_[i];
    if (!entry.handle) continue;
    auto* owner = static_cast<Component*>(Object::Find(entry.owner));
    if (entry.stopped || !owner || owner->routineEpoch() != entry.epoch) {
      entry.handle.destroy();
      entry.handle = {};
      continue;
    }
    Routine::Wait& wait = entry.handle.promise().wait;
    bool due = IsDue(world, wait);
    if (wait.kind == Routine::Wait::Kind::Condition && world.time().frameCount() > wait.suspendedInFrame) {
      // The predicate may start routines and move the entries: hold it outside them.
      std::function<bool()> condition = std::move(wait.condition);
      world.Guarded(*owner, "a routine's wait condition", [&] { due = condition(); });
      entries_[i].handle.promise().wait.condition = std::move(condition);
    }
    if (due) Run(world, i);
  }
  std::erase_if(entries_, [](const Entry& entry) { return !entry.handle; });
}

}  // namespace engine
