/*
 * Keeps soldiers in order of power, weakest first, so that a position can be found, filled or
 * removed in logarithmic time on average. The order is a binary tree with random priorities, held
 * in one vector and linked by index; entry kNone is a shared empty node, so missing children need
 * no special case. Add finds a position with FirstStrongerIn, then splits and merges the tree
 * around it. Each soldier carries its node in QueueSlot, which lets Remove and IndexOf start from
 * the soldier itself.
 */
#include "level/ordered_list_of_units.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

#include "units/player_unit.h"

namespace tt {

OrderedListOfUnits::OrderedListOfUnits() {
  _nodes.emplace_back();
  // The lowest possible value, so a missing child never raises the maximum that Pull computes.
  _nodes[kNone].maxPower = INT_MIN;
}

OrderedListOfUnits::iterator::reference OrderedListOfUnits::iterator::operator*() const {
  return _list->_nodes[_node].unit;
}

OrderedListOfUnits::iterator& OrderedListOfUnits::iterator::operator++() {
  _node = _list->Next(_node);
  return *this;
}

void OrderedListOfUnits::Add(PlayerUnit& unit) {
  // Equal powers keep their order of arrival: among 1, 3, 3, 5 a new 3 gets index 3, behind the
  // other two.
  const std::uint32_t index = FirstStrongerIn(_root, unit.PowerLevel);
  const std::uint32_t node = NewNode(unit);
  if (index == _nodes[_root].size) {
    Append(node);
    return;
  }
  std::uint32_t before = kNone;
  std::uint32_t after = kNone;
  Split(_root, index, before, after);
  _root = Merge(Merge(before, node), after);
  // Merge leaves the top node's parent as it was, while IndexOf and Next climb until they meet
  // kNone.
  _nodes[_root].parent = kNone;
}

void OrderedListOfUnits::Append(std::uint32_t node) {
  // Merge(_root, node) without its recursion: down the right edge past the higher priorities,
  // each of which gains one soldier, and the rest of the edge hangs left of the new node.
  Node& n = _nodes[node];
  std::uint32_t parent = kNone;
  std::uint32_t at = _root;
  while (at != kNone && _nodes[at].priority > n.priority) {
    Node& above = _nodes[at];
    ++above.size;
    above.maxPower = std::max(above.maxPower, n.power);
    parent = at;
    at = above.right;
  }
  n.left = at;
  if (at != kNone) {
    _nodes[at].parent = node;
    Pull(node);
  }
  n.parent = parent;
  if (parent == kNone)
    _root = node;
  else
    _nodes[parent].right = node;
}

PlayerUnit& OrderedListOfUnits::operator[](std::size_t index) const { return *_nodes[NodeAt(index)].unit; }

void OrderedListOfUnits::Set(std::size_t, PlayerUnit&) {
  throw std::logic_error("Cannot set an indexed item in a sorted list.");
}

void OrderedListOfUnits::Insert(std::size_t, PlayerUnit&) {
  throw std::logic_error("Cannot insert an indexed item in a sorted list.");
}

PlayerUnit* OrderedListOfUnits::FirstOrDefault(const std::function<bool(const PlayerUnit&)>& predicate) const {
  for (const engine::Ref<PlayerUnit>& unit : *this)
    if (predicate(*unit)) return unit.Get();
  return nullptr;
}

// Soldiers keep their old QueueSlot; NodeOf checks it against the node's content, so they need not
// be visited here.
void OrderedListOfUnits::Clear() {
  _nodes.resize(1);  // keeps the capacity for the next soldiers
  _root = kNone;
  _free = kNone;
}

int OrderedListOfUnits::IndexOf(const PlayerUnit& unit) const {
  std::uint32_t node = NodeOf(unit);
  if (node == kNone) return -1;
  std::uint32_t index = _nodes[_nodes[node].left].size;
  // Each climb from a right child adds the parent and its left side: 2 soldiers left of the node
  // and 3 left of that parent give 2 + 3 + 1 = 6.
  for (std::uint32_t parent = _nodes[node].parent; parent != kNone; node = parent, parent = _nodes[node].parent)
    if (_nodes[parent].right == node) index += _nodes[_nodes[parent].left].size + 1;
  return static_cast<int>(index);
}

bool OrderedListOfUnits::Remove(const PlayerUnit& unit) {
  const std::uint32_t node = NodeOf(unit);
  if (node == kNone) return false;
  Unlink(node);
  return true;
}

void OrderedListOfUnits::RemoveAt(std::size_t index) { Unlink(NodeAt(index)); }

std::vector<engine::Ref<PlayerUnit>> OrderedListOfUnits::ToList() const { return {begin(), end()}; }

OrderedListOfUnits::iterator OrderedListOfUnits::begin() const { return {this, Leftmost(_root)}; }

std::uint32_t OrderedListOfUnits::NodeOf(const PlayerUnit& unit) const {
  // The slot may be left over from a list the soldier has left, or from this list's earlier
  // contents: it counts only if the node there holds this very soldier.
  const std::uint32_t node = unit.QueueSlot;
  const bool holds = node != kNone && node < _nodes.size() && _nodes[node].unit.Id() == unit.Id();
  return holds ? node : kNone;
}

std::uint32_t OrderedListOfUnits::NodeAt(std::size_t index) const {
  if (index >= static_cast<std::size_t>(Count()))
    throw std::out_of_range("No soldier at " + std::to_string(index) + " of " + std::to_string(Count()));
  std::uint32_t node = _root;
  for (;;) {
    const std::uint32_t left = _nodes[_nodes[node].left].size;
    if (index == left) return node;
    if (index < left) {
      node = _nodes[node].left;
    } else {
      // Skips the left side and this node: index 6 with 3 on the left becomes 6 - 4 = 2 on the
      // right.
      index -= left + 1;
      node = _nodes[node].right;
    }
  }
}

std::uint32_t OrderedListOfUnits::NewNode(PlayerUnit& unit) {
  std::uint32_t node = _free;
  if (node != kNone) {
    _free = _nodes[node].right;
  } else {
    node = static_cast<std::uint32_t>(_nodes.size());
    _nodes.emplace_back();
  }
  // xorshift32
  _random ^= _random << 13;
  _random ^= _random >> 17;
  _random ^= _random << 5;
  // Overwrites every field, including the free-list link that a reused node still has in right.
  _nodes[node] = {unit, kNone, kNone, kNone, _random, 1, unit.PowerLevel, unit.PowerLevel};
  unit.QueueSlot = node;
  return node;
}

void OrderedListOfUnits::Unlink(std::uint32_t node) {
  const std::uint32_t parent = _nodes[node].parent;
  // The two subtrees are neighbours in the order, so merging them closes the gap and keeps
  // everyone else's order.
  const std::uint32_t joined = Merge(_nodes[node].left, _nodes[node].right);
  if (joined != kNone) _nodes[joined].parent = parent;
  if (parent == kNone) {
    _root = joined;
  } else {
    (_nodes[parent].left == node ? _nodes[parent].left : _nodes[parent].right) = joined;
    // Every ancestor counted the removed node, so sizes and maxima are recomputed up to the root.
    for (std::uint32_t above = parent; above != kNone; above = _nodes[above].parent) Pull(above);
  }
  _nodes[node].unit.Reset();
  _nodes[node].right = _free;
  _free = node;
}

void OrderedListOfUnits::Pull(std::uint32_t node) {
  Node& n = _nodes[node];
  const Node& left = _nodes[n.left];
  const Node& right = _nodes[n.right];
  n.size = left.size + right.size + 1;
  n.maxPower = std::max({n.power, left.maxPower, right.maxPower});
}

// Everyone in the first tree must stand ahead of everyone in the second. The higher priority stays
// on top, which keeps the tree shallow on average, and with it the recursion.
std::uint32_t OrderedListOfUnits::Merge(std::uint32_t before, std::uint32_t after) {
  if (before == kNone) return after;
  if (after == kNone) return before;
  if (_nodes[before].priority > _nodes[after].priority) {
    const std::uint32_t right = Merge(_nodes[before].right, after);
    _nodes[before].right = right;
    _nodes[right].parent = before;
    Pull(before);
    return before;
  }
  const std::uint32_t left = Merge(before, _nodes[after].left);
  _nodes[after].left = left;
  _nodes[left].parent = after;
  Pull(after);
  return after;
}

void OrderedListOfUnits::Split(std::uint32_t tree, std::uint32_t count, std::uint32_t& before, std::uint32_t& after) {
  if (tree == kNone) {
    before = after = kNone;
    return;
  }
  Node& n = _nodes[tree];
  const std::uint32_t left = _nodes[n.left].size;
  if (count <= left) {
    std::uint32_t rest = kNone;
    Split(n.left, count, before, rest);
    n.left = rest;
    if (rest != kNone) _nodes[rest].parent = tree;
    after = tree;
  } else {
    std::uint32_t rest = kNone;
    // The left side and this node already belong to the first part: a count of 5 with 3 on the
    // left takes 5 - 3 - 1 = 1 more from the right.
    Split(n.right, count - left - 1, rest, after);
    n.right = rest;
    if (rest != kNone) _nodes[rest].parent = tree;
    before = tree;
  }
  Pull(tree);
}

// Looks for the leftmost stronger soldier rather than halving the range, because powers can change
// after insertion and upset the order. Skipping a subtree by its cached maximum is right as long
// as powers only fall.
std::uint32_t OrderedListOfUnits::FirstStrongerIn(std::uint32_t tree, int power) {
  // Answers the position within `tree`, its size when no one there is stronger. Every node
  // looked at reads its soldier's power afresh, and the subtrees on the way learn their maxima again.
  if (tree == kNone || _nodes[tree].maxPower <= power) return _nodes[tree].size;
  const std::uint32_t left = _nodes[tree].left;
  const std::uint32_t leftSize = _nodes[left].size;
  std::uint32_t index = FirstStrongerIn(left, power);
  // Nobody on the left is stronger, so this soldier is tried next and then the right side.
  if (index == leftSize) {
    Node& n = _nodes[tree];
    // A soldier that is gone stands in nobody's way.
    const PlayerUnit* unit = n.unit.Get();
    n.power = unit ? unit->PowerLevel : INT_MIN;
    if (n.power <= power) index = leftSize + 1 + FirstStrongerIn(n.right, power);
  }
  Pull(tree);
  return index;
}

std::uint32_t OrderedListOfUnits::Leftmost(std::uint32_t tree) const {
  if (tree == kNone) return kNone;
  while (_nodes[tree].left != kNone) tree = _nodes[tree].left;
  return tree;
}

std::uint32_t OrderedListOfUnits::Next(std::uint32_t node) const {
  if (_nodes[node].right != kNone) return Leftmost(_nodes[node].right);
  std::uint32_t parent = _nodes[node].parent;
  // Climbing out of a right side passes soldiers already visited; the first ancestor reached from
  // its left side comes next, or kNone after the last soldier.
  while (parent != kNone && _nodes[parent].right == node) {
    node = parent;
    parent = _nodes[node].parent;
  }
  return parent;
}

}  // namespace tt
