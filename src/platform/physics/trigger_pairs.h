#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/ref.h"

namespace engine {

class Collider;

// The trigger overlaps of one step against those of the step before. Pairs are named by the
// colliders' entry numbers, so the order of the reported starts does not depend on Bullet's
// internal order, and a pair that was taken apart and put back counts as new.
class TriggerPairs {
 public:
  struct Entered {
    Ref<Collider> a;  // the one that entered the world first
    Ref<Collider> b;
  };

  // Forgets this step's pairs; the previous step's stay for the comparison.
  void BeginStep() { current_.clear(); }
  // May be given the same pair more than once.
  void Add(Collider& a, std::uint32_t sequenceA, Collider& b, std::uint32_t sequenceB);
  // Fills `entered` with this step's pairs that did not overlap in the previous step, ordered
  // by their entry numbers, and keeps this step's pairs for the next comparison.
  void EndStep(std::vector<Entered>& entered);

 private:
  struct Pair {
    std::uint64_t key;
    Collider* a;
    Collider* b;
  };

  std::vector<Pair> current_;
  std::vector<std::uint64_t> previous_;  // sorted
  std::vector<std::uint64_t> swap_;
};

}  // namespace engine
