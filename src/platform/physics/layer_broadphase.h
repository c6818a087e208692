#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

// Bullet's broadphase, with the objects of each layer that ignores itself kept apart from the
// rest: they are never tested against each other, only against the objects of a bounding-volume
// tree shared by all other layers and of the kept-apart layers they may meet. A crowd of
// soldiers on such a layer costs its tests against the few other things, however it bunches
// up (a tree of thousands of equal bounds would degenerate into a list). A pair exists while
// the two objects' widened bounds overlap and the pair cache's filter lets it in; the widening
// spares the work for small moves.
class LayerBroadphase final : public btBroadphaseInterface {
 public:
  LayerBroadphase();
  LayerBroadphase(const LayerBroadphase&) = delete;
  LayerBroadphase& operator=(const LayerBroadphase&) = delete;
  ~LayerBroadphase() override;

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                 int group, int mask, btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
  void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
               const btVector3& aabbMin, const btVector3& aabbMax) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
  // Drops the pairs whose widened bounds no longer overlap.
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  btOverlappingPairCache* getOverlappingPairCache() override { return &pairs_; }
  const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs_; }
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  void printStats() override {}
  // Asks the memory for what setAabb reads of a proxy of this broadphase.
  static void Prefetch(const btBroadphaseProxy* proxy);
  // Rays meet only the kept-apart objects on these layers until told otherwise.
  void LimitRaysTo(std::uint32_t layers) { rayLayers_ = layers; }

 private:
  struct Proxy;
  static constexpr int kShared = -1;  // the set of the tree

  // Adds the pairs of `proxy` with the objects it may meet.
  void FindPairs(Proxy& proxy);
  // Calls visit(proxy) for the kept-apart objects on the layers of `mask`.
  template <class Visit>
  void ForEachApart(std::uint32_t mask, Visit&& visit);

  btHashedOverlappingPairCache pairs_;
  btDbvt tree_;
  std::array<std::vector<Proxy*>, 32> apart_;  // by layer
  std::uint32_t apartLayers_ = 0;               // bit n while layer n has kept-apart objects
  std::uint32_t rayLayers_ = ~std::uint32_t{0};
  int nextId_ = 0;
  btNodeStack stack_;  // kept, so steady queries allocate nothing
  btAlignedObjectArray<const btDbvtNode*> rayStack_;
};

}  // namespace engine
