#include "platform/core/component_cast.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/poolable.h"
#include "platform/core/world.h"

namespace engine {
namespace {

class Shape : public Component {};
class Round : public Shape {};
class Unrelated : public Component {};
// A second base before Poolable, so that the Poolable sits at an offset of its own.
struct Padding {
  virtual ~Padding() = default;
  double weight = 0;
};
class Pooled : public Component, public Padding, public Poolable {};

template <int N>
class Numbered : public Component {};

// Asked twice, so that the second answer comes from the cache.
template <class T>
void ExpectCastsAsDynamicCast(Component* component) {
  for (int time = 0; time < 2; ++time) {
    EXPECT_EQ(ComponentCast<T>(component), dynamic_cast<T*>(component)) << typeid(T).name() << ", time " << time;
  }
}

// The cast must give what dynamic_cast gives, for each type asked about, whether the answer is
// the object itself, a base, a base at an offset, or none.
TEST(ComponentCastTest, GivesWhatDynamicCastGivesFirstTimeAndCached) {
  World world;
  GameObject& object = world.CreateGameObject("Holder");
  Component* round = &object.AddComponent<Round>();
  Component* pooled = &object.AddComponent<Pooled>();
  Component* unrelated = &object.AddComponent<Unrelated>();
  for (Component* component : {round, pooled, unrelated}) {
    ExpectCastsAsDynamicCast<Shape>(component);
    ExpectCastsAsDynamicCast<Round>(component);
    ExpectCastsAsDynamicCast<Poolable>(component);
    ExpectCastsAsDynamicCast<Padding>(component);
    ExpectCastsAsDynamicCast<const Unrelated>(component);
  }
  EXPECT_NE(static_cast<void*>(ComponentCast<Poolable>(pooled)), static_cast<void*>(pooled)) << "the fixture's offset";
  EXPECT_EQ(ComponentCast<Shape>(nullptr), nullptr);
  EXPECT_EQ(object.GetComponent<Shape>(), round);
}

// More kinds of component than the cache holds: the ones past it still get the right answer.
template <int... N>
void AskAboutMany(GameObject& object, std::integer_sequence<int, N...>) {
  Component* components[] = {&object.AddComponent<Numbered<N>>()...};
  for (int round = 0; round < 2; ++round) {
    for (Component* component : components) {
      EXPECT_EQ(ComponentCast<Numbered<0>>(component), dynamic_cast<Numbered<0>*>(component));
      EXPECT_EQ(ComponentCast<Component>(component), component);
    }
  }
}

TEST(ComponentCastTest, TypesPastAFullCacheAreStillAnswered) {
  World world;
  AskAboutMany(world.CreateGameObject("Crowd"), std::make_integer_sequence<int, 80>());
}

}  // namespace
}  // namespace engine
