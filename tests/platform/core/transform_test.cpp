/*
 * Checks that the world values of a transform hierarchy follow from the local ones through writes,
 * reparenting, reordering and destruction. Small cases compare with poses worked out by hand; the
 * larger ones use a second source, such as a plain vector for the order of children, a freshly
 * built hierarchy for values read after a change, or the written-out formula for exact bits.
 * Several read world values before changing something above them, since a value kept from the
 * earlier read is what could go stale.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/world.h"
#include "platform/math/rotation.h"

namespace engine {
namespace {

// Compares axis by axis with a tolerance, because turning through quaternions leaves small
// rounding errors.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Transforms : public ::testing::Test {
 protected:
  World world;
  // The order of these members matters: the parent is created in world, and the child needs the
  // parent.
  Transform& parent = world.CreateGameObject("parent").transform();
  Transform& child = world.CreateGameObject("child", &parent).transform();

  void SetUp() override {
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Euler(0, 90, 0));  // its forward is world +X
    parent.SetLocalScale(glm::vec3(2));
    child.SetLocalPosition({0, 0, 1});
  }
};

TEST_F(Transforms, WorldValuesComposeTheParents) {
  // The local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and then moved by the parent's
  // (10, 0, 0).
  ExpectNear(child.position(), {12, 0, 0});
  ExpectNear(child.forward(), {1, 0, 0});
  ExpectNear(child.lossyScale(), glm::vec3(2));
  ExpectNear(parent.InverseTransformPoint(child.position()), {0, 0, 1});
  // A vector is scaled and turned but not moved, so the parent's 10 does not appear.
  ExpectNear(child.TransformVector({0, 0, 1}), {2, 0, 0});
  ExpectNear(glm::vec3(child.localToWorldMatrix() * glm::vec4(0, 0, 0, 1)), {12, 0, 0});
}

TEST_F(Transforms, SettingWorldValuesUnderAParentWritesTheLocalOnes) {
  child.SetPosition({10, 0, 4});
  ExpectNear(child.localPosition(), {-2, 0, 0});  // world +Z is the parent's -X, halved by its scale
  // This is the identity in world space, so the child's local rotation has to cancel the parent's
  // turn for it to face +Z.
  child.SetRotation(glm::quat(1, 0, 0, 0));
  ExpectNear(child.forward(), {0, 0, 1});
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
  Transform& other = world.CreateGameObject("other").transform();
  other.SetLocalPosition({0, 5, 0});

  // Without a second argument the world pose is kept and the local values are recomputed.
  child.SetParent(&other);
  ExpectNear(child.position(), {12, 0, 0});
  ExpectNear(child.forward(), {1, 0, 0});
  ExpectNear(child.lossyScale(), glm::vec3(2));
  EXPECT_EQ(parent.childCount(), 0);
  EXPECT_EQ(&other.GetChild(0), &child);

  child.SetParent(&parent, false);
  // Under the other parent at (0, 5, 0), the world position (12, 0, 0) had become the local (12,
  // -5, 0). Passing false carries that local value over as it is.
  ExpectNear(child.localPosition(), {12, -5, 0});
  // Scaling the local value by 2 gives (24, -10, 0), the turn takes +X to -Z and gives (0, -10,
  // -24), and the parent's position adds 10 to x.
  ExpectNear(child.position(), {10, -10, -24});
}

TEST_F(Transforms, ParentingUnderADescendantIsRefused) {
  // Accepting this would close a loop of parents. The refusal has to leave the existing link as it
  // was.
  EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
  EXPECT_EQ(child.parent(), &parent);
}

TEST_F(Transforms, ChildrenKeepTheirOrderAndCanBeFoundByPath) {
  Transform& second = world.CreateGameObject("second", &parent).transform();
  Transform& third = world.CreateGameObject("third", &parent).transform();
  world.CreateGameObject("hand", &third);
  EXPECT_EQ(third.GetSiblingIndex(), 2);

  third.SetAsFirstSibling();
  EXPECT_EQ(&parent.GetChild(0), &third);
  EXPECT_EQ(&parent.GetChild(1), &child);
  EXPECT_EQ(&parent.GetChild(2), &second);
  // Turns third, child, second into second, third, child.
  second.SetSiblingIndex(0);
  EXPECT_EQ(&parent.GetChild(0), &second);

  // The path starts below the transform that is asked, with one name for each level.
  EXPECT_EQ(parent.Find("third/hand"), &third.GetChild(0));
  EXPECT_EQ(parent.Find("third/foot"), nullptr);
  EXPECT_THROW(parent.GetChild(5), std::out_of_range);
}

// Children leave from the front, the middle and the back, move among their siblings and come back,
// in a long mixed run checked against a plain vector: the order and every index stay exact.
TEST_F(Transforms, ChildrenComingAndGoingKeepTheOrderOfAPlainList) {
  // Holds the expected order. The fixture's child is not in the pool, so the random steps never
  // pick it, but other children move around it.
  std::vector<Transform*> model{&child};
  std::vector<Transform*> pool;
  for (int i = 0; i < 40; ++i) pool.push_back(&world.CreateGameObject("c", &parent).transform());
  model.insert(model.end(), pool.begin(), pool.end());
  // A fixed seed makes a failure come back at the same step.
  unsigned random = 7;
  const auto next = [&random](unsigned below) {
    random = random * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after few steps, so they are shifted out before the
    // remainder is taken.
    return (random >> 8) % below;
  };
  for (int step = 0; step < 3000; ++step) {
    Transform& one = *pool[next(static_cast<unsigned>(pool.size()))];
    // The end iterator means that this object is currently detached from the parent.
    const auto at = std::find(model.begin(), model.end(), &one);
    switch (next(4)) {
      case 0:  // leaves, or comes back at the end
        one.SetParent(at == model.end() ? &parent : nullptr);
        if (at == model.end()) {
          model.push_back(&one);
        } else {
          model.erase(at);
        }
        break;
      case 1:
        if (at == model.end()) break;
        {
          // An index in the finished list, drawn below the size before the erase. With 5 children
          // it can be 4, and after the erase begin() + 4 is the end, still a valid place to
          // insert.
          const int to = static_cast<int>(next(static_cast<unsigned>(model.size())));
          one.SetSiblingIndex(to);
          // Saved first, because the erase invalidates the iterator.
          Transform* moved = *at;
          model.erase(at);
          model.insert(model.begin() + to, moved);
        }
        break;
      case 2:
        if (at != model.end()) {
          ASSERT_EQ(one.GetSiblingIndex(), at - model.begin()) << step;
        }
        break;
      default:
        break;
    }
    ASSERT_EQ(parent.childCount(), static_cast<int>(model.size())) << step;
    // Reading the full order only every seventh step lets several changes pile up between complete
    // reads.
    if (step % 7 == 0) {
      for (std::size_t i = 0; i < model.size(); ++i) ASSERT_EQ(&parent.GetChild(static_cast<int>(i)), model[i]) << step;
    }
  }
  // Most leave with no read between them, so the holes outnumber the children before anyone
  // looks; one is destroyed from the middle.
  while (model.size() > 4) {
    model.front()->SetParent(nullptr);
    model.erase(model.begin());
    // The model has already lost its front here. The detach and the erase below must see the same
    // size, or they would pick different children. A pass removes two, so 6 become 4 and 5 become
    // 3, which keeps model[1] valid after the loop.
    model[model.size() / 2]->SetParent(nullptr);
    model.erase(model.begin() + static_cast<std::ptrdiff_t>(model.size() / 2));
  }
  world.DestroyImmediate(model[1]->gameObject());
  model.erase(model.begin() + 1);
  ASSERT_EQ(parent.childCount(), static_cast<int>(model.size()));
  for (std::size_t i = 0; i < model.size(); ++i) EXPECT_EQ(&parent.GetChild(static_cast<int>(i)), model[i]);
}

TEST_F(Transforms, LookAtTurnsForwardTowardsThePoint) {
  Transform& looker = world.CreateGameObject("looker").transform();
  // The point is straight behind, a half turn that several axes could produce. The check on up
  // makes sure the object turns about Y and does not tip over.
  looker.LookAt({0, 0, -5});
  ExpectNear(looker.forward(), {0, 0, -1});
  ExpectNear(looker.up(), {0, 1, 0});
}

// World values read once are kept; every change above an object must show in its next read,
// with the very numbers a hierarchy that was never read gives.
TEST(TransformWorldValues, FollowEveryChangeAboveThem) {
  struct Chain {
    Transform* top;
    Transform* middle;
    Transform* leaf;
    Transform* other;  // a second parent to move the middle under
  };
  // Builds the same hierarchy in whichever world it is given, so that a copy read early and one
  // not read can be compared.
  const auto build = [](World& world) {
    Chain chain{&world.CreateGameObject("top").transform(), nullptr, nullptr,
                &world.CreateGameObject("other").transform()};
    chain.middle = &world.CreateGameObject("middle", chain.top).transform();
    chain.leaf = &world.CreateGameObject("leaf", chain.middle).transform();
    chain.top->SetLocalPosition({1, 2, 3});
    chain.top->SetLocalRotation(Euler(10, 20, 30));
    chain.top->SetLocalScale({1, 2, 3});
    chain.middle->SetLocalPosition({0.5f, 0, -1});
    chain.middle->SetLocalRotation(Euler(0, 45, 0));
    chain.leaf->SetLocalPosition({0, 1, 2});
    chain.other->SetLocalPosition({-4, 0, 0});
    chain.other->SetLocalScale(glm::vec3(0.5f));
    return chain;
  };
  // The two "hair" cases would catch a change test that uses a tolerance: 3.0000005f is only two
  // float steps above 3, and the kept values still have to follow it.
  const struct {
    const char* change;
    std::function<void(Chain&)> apply;
  } cases[] = {
      {"top moved", [](Chain& c) { c.top->SetLocalPosition({7, 0, 0}); }},
      {"top moved a hair", [](Chain& c) { c.top->SetLocalPosition({1, 2, 3.0000005f}); }},
      {"top turned a hair", [](Chain& c) { c.top->SetLocalRotation(Euler(10, 20, 30.0001f)); }},
      {"top given the values it has",
       [](Chain& c) {
         // Writes back what is already there, so the world values must come out the same whether
         // or not this counts as a change.
         c.top->SetLocalPosition(c.top->localPosition());
         c.top->SetLocalRotation(c.top->localRotation());
       }},
      {"top turned", [](Chain& c) { c.top->SetLocalRotation(Euler(0, 0, 90)); }},
      {"top scaled", [](Chain& c) { c.top->SetLocalScale({3, 1, 1}); }},
      {"top placed in world", [](Chain& c) { c.top->SetPositionAndRotation({0, 9, 0}, Euler(5, 0, 0)); }},
      {"top rotated by angles", [](Chain& c) { c.top->Rotate({0, 30, 0}); }},
      {"middle given euler angles", [](Chain& c) { c.middle->SetLocalEulerAngles({0, 0, 15}); }},
      {"middle looks at a point", [](Chain& c) { c.middle->LookAt({5, 5, 5}); }},
      {"middle moved under another parent", [](Chain& c) { c.middle->SetParent(c.other); }},
      {"middle moved keeping its locals", [](Chain& c) { c.middle->SetParent(c.other, false); }},
      {"middle made a root", [](Chain& c) { c.middle->SetParent(nullptr); }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.change);
    World world;
    Chain read = build(world);
    // Fills the kept values all along the chain before the change. The second parent is not read
    // here, so moving under it also covers a parent without earlier reads.
    for (Transform* at : {read.top, read.middle, read.leaf}) {
      at->position();
      at->rotation();
      at->lossyScale();
      at->localToWorldMatrix();
    }
    test.apply(read);
    World fresh;
    Chain cold = build(fresh);
    test.apply(cold);
    // Reparenting keeps world values, so the cold copy's middle gets the same locals first.
    cold.middle->SetLocalPosition(read.middle->localPosition());
    cold.middle->SetLocalRotation(read.middle->localRotation());
    cold.middle->SetLocalScale(read.middle->localScale());
    // Exact equality is meant: both copies work from the same local values, so a kept result may
    // not differ even in the last bit.
    EXPECT_EQ(read.leaf->position(), cold.leaf->position());
    EXPECT_EQ(read.leaf->rotation(), cold.leaf->rotation());
    EXPECT_EQ(read.leaf->lossyScale(), cold.leaf->lossyScale());
    EXPECT_EQ(read.leaf->localToWorldMatrix(), cold.leaf->localToWorldMatrix());
    EXPECT_EQ(read.middle->position(), cold.middle->position());
  }
}

// A write touches only the object written; what is kept below must still notice it, however
// the reads and writes above interleave.
TEST(TransformWorldValues, ReadsBelowSeeWritesAboveInAnyInterleaving) {
  World world;
  Transform& top = world.CreateGameObject("top").transform();
  Transform& middle = world.CreateGameObject("middle", &top).transform();
  Transform& leaf = world.CreateGameObject("leaf", &middle).transform();
  middle.SetLocalRotation(Euler(0, 90, 0));
  leaf.SetLocalPosition({0, 0, 1});
  const auto expectLeafAt = [&](glm::vec3 expected) {
    ExpectNear(leaf.position(), expected);
    // Column 3 of the matrix holds the translation, so the matrix and the position have to agree
    // after each change.
    ExpectNear(glm::vec3(leaf.localToWorldMatrix()[3]), expected);
  };
  // The middle turns the leaf's (0, 0, 1) into (1, 0, 0), and the top still sits at the origin.
  expectLeafAt({1, 0, 0});  // only the leaf read
  top.SetLocalPosition({0, 5, 0});
  expectLeafAt({1, 5, 0});
  top.SetLocalPosition({0, 6, 0});
  middle.rotation();  // the middle read between two writes above
  top.SetLocalPosition({0, 7, 0});
  expectLeafAt({1, 7, 0});
  middle.SetLocalRotation(Euler(0, -90, 0));
  top.SetLocalScale(glm::vec3(2));
  // The turn of -90 degrees gives (-1, 0, 0), the top's scale doubles it and the top's position
  // adds the 7.
  expectLeafAt({-2, 7, 0});
  // Keeping its local values without a parent puts the middle at the origin, so both the doubling
  // and the 7 disappear.
  middle.SetParent(nullptr, false);
  expectLeafAt({-1, 0, 0});
}

// World writes and reads under chains of every depth, the deep ones past what a walk gathers
// at once, must undo each other: a level applied out of order would show at once.
TEST(TransformWorldValues, WorldWritesAndReadsAgreeUnderChainsOfAnyDepth) {
  for (const int depth : {1, 2, 15, 16, 17, 40}) {
    SCOPED_TRACE(depth);
    World world;
    Transform* leaf = nullptr;
    for (int level = 0; level < depth; ++level) {
      // The first pass has a null parent and makes a root; each later level goes under the one
      // before it.
      leaf = &world.CreateGameObject("level", leaf).transform();
      // Offsets, turns and scales repeat every 3, 5 and 2 levels, so neighbours differ and
      // swapping two would show. The scales 1.25 and 0.8 multiply to 1, which keeps even 40 levels
      // from growing or shrinking much.
      leaf->SetLocalPosition({0.5f * static_cast<float>(level % 3), 1, -0.25f});
      leaf->SetLocalRotation(Euler(7.0f * static_cast<float>(level % 5), 11, 0));
      leaf->SetLocalScale(glm::vec3(level % 2 == 0 ? 1.25f : 0.8f));
    }
    Transform& walker = world.CreateGameObject("walker", leaf).transform();
    const glm::vec3 goal(3, -2, 5);
    // The write takes the goal down through every level to a local position, and the read below
    // brings it back up.
    walker.SetPosition(goal);
    ExpectNear(walker.position(), goal);
    ExpectNear(leaf->TransformPoint(leaf->InverseTransformPoint(goal)), goal);
  }
}

template <class Value>
bool SameBits(const Value& a, const Value& b) {
  // Compares bytes because == takes 0 and -0 as equal and a NaN as unequal to itself. This suits
  // types without padding, such as vectors and quaternions of floats.
  return std::memcmp(&a, &b, sizeof(Value)) == 0;
}

// An object that only translates skips the rotation and scale for most numbers; whatever it is
// given, the answer must be the full formula's, to the sign of a zero.
TEST(TransformWorldValues, AnObjectThatOnlyTranslatesGivesTheFullFormulasBitForBit) {
  World world;
  Transform& plain = world.CreateGameObject("plain").transform();
  Transform& child = world.CreateGameObject("child", &plain).transform();
  // The -0 in y matters: added to 0 it gives 0, added to -0 it stays -0, so a lost sign in the
  // input shows up in the sum.
  const glm::vec3 at(1.5f, -0.0f, 0.0f);
  plain.SetLocalPosition(at);
  const glm::quat identity(1, 0, 0, 0);
  const float inf = std::numeric_limits<float>::infinity();
  const float tiny = std::numeric_limits<float>::denorm_min();
  // The values aim at places where a bare addition could differ from the formula: sums that cancel
  // to zero, negative zeros, the smallest floats, and infinity, which turns into NaN when
  // multiplied by the zeros of the rotation.
  const glm::vec3 points[] = {{0, 0, 0},     {-0.0f, 0, -0.0f}, {-1.5f, 0, 2},    {1.5f, -0.0f, -3},
                              {tiny, -tiny, 0}, {2, 3, 4},      {inf, 1, -0.0f},  {std::nanf(""), 0, 1}};
  for (const glm::vec3& p : points) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<float>{p.x, p.y, p.z}));
    EXPECT_TRUE(SameBits(plain.TransformPoint(p), at + identity * (glm::vec3(1) * p)));
    // Undoes the steps in the opposite order: position first, then rotation, then scale.
    EXPECT_TRUE(SameBits(plain.InverseTransformPoint(p), (glm::inverse(identity) * (p - at)) / glm::vec3(1)));
    EXPECT_TRUE(SameBits(plain.TransformVector(p), identity * (glm::vec3(1) * p)));
  }
  // Components are in the order w, x, y, z. The product with the parent's inverse adds zero terms
  // that can turn a -0 into 0, which returning the turn unchanged would not do.
  const glm::quat turns[] = {{1, 0, 0, 0}, {0.70710678f, 0, 0.70710678f, 0}, {0, -0.0f, 1, 0}, {-0.0f, 0.6f, -0.0f, 0.8f}};
  for (const glm::quat& turn : turns) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<float>{turn.w, turn.x, turn.y, turn.z}));
    child.SetRotation(turn);
    EXPECT_TRUE(SameBits(child.localRotation(), glm::inverse(plain.rotation()) * turn));
  }
}

}  // namespace
}  // namespace engine
