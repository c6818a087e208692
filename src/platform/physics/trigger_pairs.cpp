/*
 * Turns one step's unordered, possibly repeated overlaps into a sorted list of newly started ones.
 * Each step runs BeginStep, the Add calls, then EndStep, whose sorted keys become the base of the
 * next comparison.
 */
#include "platform/physics/trigger_pairs.h"

#include <algorithm>

#include "platform/physics/collider.h"

namespace engine {

void TriggerPairs::Add(Collider& a, std::uint32_t sequenceA, Collider& b, std::uint32_t sequenceB) {
  if (sequenceA < sequenceB) {
    // The smaller number takes the high half, so 7 and 3 give (3 << 32) | 7 in either order.
    current_.push_back({(std::uint64_t{sequenceA} << 32) | sequenceB, &a, &b});
  } else {
    current_.push_back({(std::uint64_t{sequenceB} << 32) | sequenceA, &b, &a});
  }
}

void TriggerPairs::EndStep(std::vector<Entered>& entered) {
  entered.clear();
  std::sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
  swap_.clear();
  auto before = previous_.begin();
  for (const Pair& pair : current_) {
    if (!swap_.empty() && swap_.back() == pair.key) continue;  // a second contact point
    swap_.push_back(pair.key);
    // Both lists ascend, so the search resumes where the last one stopped.
    before = std::lower_bound(before, previous_.end(), pair.key);
    if (before == previous_.end() || *before != pair.key) entered.push_back({*pair.a, *pair.b});
  }
  previous_.swap(swap_);
}

}  // namespace engine
