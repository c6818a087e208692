#pragma once

namespace engine {

// For components that come from an ObjectPool: derive from it next to Component. The pool calls
// these on every component of the copy's subtree that implements them, enabled or not, on
// inactive children too, so that hidden pieces come back clean as well. Each use is a new life:
// Refs to the copy or its parts from an earlier use test false; keep the copy's wiring to its own
// parts in PartRefs.
class Poolable {
 public:
  virtual ~Poolable() = default;

  // The copy has been placed and activated (its OnEnable has run): reset per-use state here.
  virtual void OnSpawned() {}
  // The copy is still active and where its user left it; it is deactivated right after.
  virtual void OnDespawned() {}
};

}  // namespace engine
