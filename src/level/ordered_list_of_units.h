#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

#include "platform/core/ref.h"

namespace tt {

class PlayerUnit;

// The soldiers standing in a path point, weakest first. A soldier joins in front of the first one
// whose power is now greater than its own, so equal powers keep their arrival order; a later
// change of power does not move anyone.
//
// The sequence is a balanced tree (a treap by position) over a pool of nodes: joining, leaving
// from the front and leaving from the middle each cost O(log n) whatever the army's size, and a
// freed node is reused by the next soldier without allocating. Every soldier remembers its node
// (PlayerUnit::QueueSlot), so leaving needs no search. A subtree keeps the largest power it held
// when last looked at; powers only fall while a soldier stands in a point (fights), so that stays
// an upper bound and lets a joining soldier skip every subtree with no one stronger.
class OrderedListOfUnits {
 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = engine::Ref<PlayerUnit>;
    using difference_type = std::ptrdiff_t;
    using pointer = const engine::Ref<PlayerUnit>*;
    using reference = const engine::Ref<PlayerUnit>&;

    iterator() = default;
    reference operator*() const;
    pointer operator->() const { return &**this; }
    iterator& operator++();
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const iterator& a, const iterator& b) { return a._node == b._node; }

   private:
    friend class OrderedListOfUnits;
    iterator(const OrderedListOfUnits* list, std::uint32_t node) : _list(list), _node(node) {}

    const OrderedListOfUnits* _list = nullptr;
    std::uint32_t _node = 0;
  };

  OrderedListOfUnits();

  void Add(PlayerUnit& unit);

  PlayerUnit& operator[](std::size_t index) const;
  // Positions are decided by power, so writing or inserting at one is refused.
  [[noreturn]] void Set(std::size_t index, PlayerUnit& unit);
  [[noreturn]] void Insert(std::size_t index, PlayerUnit& unit);

  int Count() const { return static_cast<int>(_nodes[_root].size); }
  bool IsReadOnly() const { return false; }
  bool Empty() const { return _root == kNone; }

  PlayerUnit* FirstOrDefault(const std::function<bool(const PlayerUnit&)>& predicate) const;
  void Clear();
  bool Contains(const PlayerUnit& unit) const { return NodeOf(unit) != kNone; }
  int IndexOf(const PlayerUnit& unit) const;
  bool Remove(const PlayerUnit& unit);
  void RemoveAt(std::size_t index);
  // A copy, in order.
  std::vector<engine::Ref<PlayerUnit>> ToList() const;

  iterator begin() const;
  iterator end() const { return {this, kNone}; }

 private:
  // Node 0 is the empty tree: it is never handed out and its size stays 0.
  static constexpr std::uint32_t kNone = 0;

  struct Node {
    engine::Ref<PlayerUnit> unit;  // null while the node is free
    std::uint32_t left = kNone;
    std::uint32_t right = kNone;   // also links the free nodes
    std::uint32_t parent = kNone;
    std::uint32_t priority = 0;    // a parent's is never below its children's
    std::uint32_t size = 0;        // nodes in this subtree
    int power = 0;                 // the soldier's power when last read
    int maxPower = 0;              // the largest `power` in this subtree
  };

  std::uint32_t NodeOf(const PlayerUnit& unit) const;
  std::uint32_t NodeAt(std::size_t index) const;
  std::uint32_t NewNode(PlayerUnit& unit);
  // Puts a new node behind everyone.
  void Append(std::uint32_t node);
  void Unlink(std::uint32_t node);
  void Pull(std::uint32_t node);
  std::uint32_t Merge(std::uint32_t before, std::uint32_t after);
  void Split(std::uint32_t tree, std::uint32_t count, std::uint32_t& before, std::uint32_t& after);
  std::uint32_t FirstStrongerIn(std::uint32_t tree, int power);
  std::uint32_t Leftmost(std::uint32_t tree) const;
  std::uint32_t Next(std::uint32_t node) const;

  std::vector<Node> _nodes;
  std::uint32_t _root = kNone;
  std::uint32_t _free = kNone;
  // A fixed seed: the tree's shape never depends on, nor draws from, the game's random numbers.
  std::uint32_t _random = 2463534242u;
};

}  // namespace tt
