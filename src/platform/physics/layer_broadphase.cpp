/*
 * Sorts objects into two kinds of store and finds the pairs among them. An object on a layer that
 * ignores itself goes into that layer's list, the others into one tree. A proxy carries its exact
 * bounds and a wider set; pairs are searched for on creation and again when the exact bounds leave
 * the wide ones, so small moves end early in setAabb. That search only adds pairs, and
 * calculateOverlappingPairs later drops those that have come apart. Ray and box queries go through
 * the tree first, then the lists, and share the member stacks.
 */
#include "platform/physics/layer_broadphase.h"

#include <LinearMath/btAabbUtil2.h>

#include <bit>

#include "platform/physics/prefetch.h"

namespace engine {

namespace {

// How far, in world units, bounds are widened when an object leaves the widened ones it had.
constexpr btScalar kMargin = 0.05f;
// A moving object's new bounds also reach as far ahead as this many moves like its last one,
// within kFarthestLead, so that a steady walker finds its pairs again every few steps only.
constexpr btScalar kLeadMoves = 8;
// Per axis: a move of 0.02 leads by 0.16, while a move of 0.1 would lead by 0.8 and is cut to 0.5.
constexpr btScalar kFarthestLead = 0.5f;

// The layer whose objects are kept apart, or none.
int ApartLayerOf(int group, int mask) {
  // Unsigned, so that layer 31, the sign bit of an int, counts like the others. Group 8 with a
  // mask lacking 8 gives layer 3; a group of two bits, or a mask that includes its own group,
  // gives -1 and the tree.
  const auto bits = static_cast<std::uint32_t>(group);
  const bool oneLayer = std::has_single_bit(bits);
  return oneLayer && (bits & static_cast<std::uint32_t>(mask)) == 0 ? std::countr_zero(bits) : -1;
}

}  // namespace

// The inherited m_aabbMin and m_aabbMax hold the exact bounds, `bounds` the widened ones that the
// pair searches and queries here use.
struct LayerBroadphase::Proxy final : btBroadphaseProxy {
  // The bounds start unwidened, so the first move that pokes out of them widens them.
  Proxy(const btVector3& aabbMin, const btVector3& aabbMax, void* user, int group, int mask)
      : btBroadphaseProxy(aabbMin, aabbMax, user, group, mask), bounds(btDbvtVolume::FromMM(aabbMin, aabbMax)) {}
  btDbvtVolume bounds;  // widened; the tree leaf's own for an object in the tree
  btDbvtNode* leaf = nullptr;
  int set = kShared;  // or the layer it is kept apart on
  std::size_t slot = 0;  // in that layer's list
};

void LayerBroadphase::Prefetch(const btBroadphaseProxy* proxy) { PrefetchBytes(proxy, sizeof(Proxy)); }

LayerBroadphase::LayerBroadphase() = default;

LayerBroadphase::~LayerBroadphase() = default;

template <class Visit>
void LayerBroadphase::ForEachApart(std::uint32_t mask, Visit&& visit) {
  // Takes the lowest set bit each time and clears it: 0b1010 visits layer 1, then layer 3. The
  // visitor must not add or remove kept-apart proxies, as their lists are being walked.
  for (std::uint32_t left = apartLayers_ & mask; left != 0; left &= left - 1) {
    for (Proxy* proxy : apart_[std::countr_zero(left)]) visit(*proxy);
  }
}

btBroadphaseProxy* LayerBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int /*shapeType*/,
                                                void* userPtr, int group, int mask, btDispatcher* /*dispatcher*/) {
  auto* proxy = new Proxy(aabbMin, aabbMax, userPtr, group, mask);
  // The pair cache orders and hashes a pair by these ids, so no two living proxies may share one.
  proxy->m_uniqueId = ++nextId_;
  proxy->set = ApartLayerOf(group, mask);
  if (proxy->set == kShared) {
    proxy->leaf = tree_.insert(proxy->bounds, proxy);
  } else {
    std::vector<Proxy*>& list = apart_[proxy->set];
    proxy->slot = list.size();
    list.push_back(proxy);
    apartLayers_ |= std::uint32_t{1} << proxy->set;
  }
  // Comes after the proxy is stored; the search leaves out the proxy itself.
  FindPairs(*proxy);
  return proxy;
}

void LayerBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  auto* own = static_cast<Proxy*>(proxy);
  if (own->set == kShared) {
    tree_.remove(own->leaf);
  } else {
    std::vector<Proxy*>& list = apart_[own->set];
    // The last proxy fills the gap and learns its new slot before the pop. If the leaving proxy is
    // the last one, both assignments change nothing.
    list[own->slot] = list.back();
    list[own->slot]->slot = own->slot;
    list.pop_back();
    if (list.empty()) apartLayers_ &= ~(std::uint32_t{1} << own->set);
  }
  // The cache holds plain pointers to the proxy, so its pairs must go before the delete.
  pairs_.removeOverlappingPairsContainingProxy(proxy, dispatcher);
  delete own;
}

void LayerBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher* /*dispatcher*/) {
  auto& own = static_cast<Proxy&>(*proxy);
  // Must be read before the old corner is overwritten below. Only the minimum corner is compared,
  // so a change of size that shifts it counts as a move too.
  btVector3 lead = (aabbMin - own.m_aabbMin) * kLeadMoves;
  own.m_aabbMin = aabbMin;
  own.m_aabbMax = aabbMax;
  btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
  // The exact bounds are already stored; the widened ones still hold, and so do the pairs found
  // with them.
  if (own.bounds.Contain(bounds)) return;
  bounds.Expand(btVector3(kMargin, kMargin, kMargin));
  lead.setMax(btVector3(-kFarthestLead, -kFarthestLead, -kFarthestLead));
  lead.setMin(btVector3(kFarthestLead, kFarthestLead, kFarthestLead));
  // Stretches only the side the object is heading for. After a move of 0.1 along x the bounds
  // reach 0.05 behind and 0.05 + 0.5 = 0.55 ahead.
  bounds.SignedExpand(lead);
  own.bounds = bounds;
  // A kept-apart proxy has no leaf; its list leads straight to the bounds set above.
  if (own.leaf) tree_.update(own.leaf, bounds);
  FindPairs(own);
}

void LayerBroadphase::FindPairs(Proxy& proxy) {
  struct Collector final : btDbvt::ICollide {
    Collector(btOverlappingPairCache& cache, Proxy& of) : pairs(cache), self(of) {}
    void Process(const btDbvtNode* leaf) override {
      auto* other = static_cast<Proxy*>(leaf->data);
      // The proxy's own leaf is in the tree and overlaps itself. Adding a pair that is already
      // cached yields the existing one, so repeated searches make no duplicates.
      if (other != &self) pairs.addOverlappingPair(&self, other);
    }
    btOverlappingPairCache& pairs;
    Proxy& self;
  } collector(pairs_, proxy);
  tree_.collideTVNoStackAlloc(tree_.m_root, proxy.bounds, stack_, collector);
  // A kept-apart layer meets only the layers of its mask, so the others need no test.
  std::uint32_t mask = static_cast<std::uint32_t>(proxy.m_collisionFilterMask);
  // Keeps a proxy from meeting itself or its own layer, whatever its filter mask says by now.
  if (proxy.set != kShared) mask &= ~(std::uint32_t{1} << proxy.set);
  ForEachApart(mask, [&](Proxy& other) {
    if (Intersect(proxy.bounds, other.bounds)) pairs_.addOverlappingPair(&proxy, &other);
  });
}

// Gives the exact bounds last set, not the widened ones.
void LayerBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
  aabbMin = proxy->m_aabbMin;
  aabbMax = proxy->m_aabbMax;
}

void LayerBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                              const btVector3& aabbMin, const btVector3& aabbMax) {
  struct Visitor final : btDbvt::ICollide {
    explicit Visitor(btBroadphaseRayCallback& to) : callback(to) {}
    void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
    btBroadphaseRayCallback& callback;
  } visitor(callback);
  tree_.rayTestInternal(tree_.m_root, rayFrom, rayTo, callback.m_rayDirectionInverse, callback.m_signs,
                        callback.m_lambda_max, aabbMin, aabbMax, rayStack_, visitor);
  // The layer limit applies to these lists alone; objects in the tree reach the callback whatever
  // their layer. For a cast shape spanning -0.5 to 0.5, a proxy from 2 to 3 is tested as 1.5 to
  // 3.5.
  ForEachApart(rayLayers_, [&](Proxy& proxy) {
    // As the tree tests its nodes: the bounds grown by the cast shape's.
    btVector3 bounds[2] = {proxy.bounds.Mins() - aabbMax, proxy.bounds.Maxs() - aabbMin};
    btScalar enter = 0;
    if (btRayAabb2(rayFrom, callback.m_rayDirectionInverse, callback.m_signs, bounds, enter, 0,
                   callback.m_lambda_max)) {
      callback.process(&proxy);
    }
  });
}

void LayerBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                               btBroadphaseAabbCallback& callback) {
  struct Visitor final : btDbvt::ICollide {
    explicit Visitor(btBroadphaseAabbCallback& to) : callback(to) {}
    void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
    btBroadphaseAabbCallback& callback;
  } visitor(callback);
  // Tested against widened bounds, so the callback may get objects whose exact bounds miss the
  // box.
  const btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
  tree_.collideTVNoStackAlloc(tree_.m_root, bounds, stack_, visitor);
  ForEachApart(~std::uint32_t{0}, [&](Proxy& proxy) {
    if (Intersect(bounds, proxy.bounds)) callback.process(&proxy);
  });
}

// Returning true from processOverlap makes the cache remove the pair. The tree upkeep grows with
// its size: 350 leaves give 1 + 3 = 4 reinsertions.
void LayerBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  struct Separated final : btOverlapCallback {
    bool processOverlap(btBroadphasePair& pair) override {
      return !Intersect(static_cast<Proxy*>(pair.m_pProxy0)->bounds, static_cast<Proxy*>(pair.m_pProxy1)->bounds);
    }
  } separated;
  pairs_.processAllOverlappingPairs(&separated, dispatcher);
  // Moving objects unbalance the tree; a few reinsertions a step keep it in shape.
  tree_.optimizeIncremental(1 + tree_.m_leaves / 100);
}

void LayerBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  bool any = !tree_.empty();
  // A default volume holds no meaningful bounds, so `any` tells whether there is something to
  // merge with yet.
  btDbvtVolume bounds = any ? tree_.m_root->volume : btDbvtVolume();
  for (const std::vector<Proxy*>& list : apart_) {
    for (const Proxy* proxy : list) {
      if (any) {
        Merge(bounds, proxy->bounds, bounds);
      } else {
        bounds = proxy->bounds;
        any = true;
      }
    }
  }
  // An empty broadphase reports a point at the origin.
  aabbMin = any ? bounds.Mins() : btVector3(0, 0, 0);
  aabbMax = any ? bounds.Maxs() : btVector3(0, 0, 0);
}

}  // namespace engine
