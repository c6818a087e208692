/*
 * Checks the fight effects under a flood of requests and for one clash at a time. The fixture
 * builds the effects into the test world and keeps the shared instance. One test overloads it and
 * checks the caps, the allocations and the game's random sequence. The parameterised test runs a
 * single clash per outcome and follows the thrown figures, told apart by colour, until none is
 * flying.
 */
#include "presentation/fight_effects.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include <glm/geometric.hpp>

#include "content/fight_effects_template.h"
#include "platform/allocation_counter.h"
#include "platform/core/transform.h"
#include "platform/math/random.h"
#include "platform/tween/case_name.h"
#include "services/game_services_fixture.h"

namespace tt {
namespace {

class FightEffectsTest : public test::GameServicesTest {
 protected:
  FightEffectsTest() {
    BuildFightEffects(world);
    effects = FightEffects::instance();
  }
  std::vector<engine::ParticleSystem*> Systems() const {
    return {effects->SoldierSparks.Get(), effects->EnemySparks.Get(), effects->Flash.Get(), effects->MergeSparks.Get()};
  }
  // The figures in flight thrown in this colour.
  std::vector<const KnockedFigure*> Flying(glm::vec4 color) const {
    std::vector<const KnockedFigure*> flying;
    // Only the last part's colour is compared, and exactly, so callers pass the effects' own
    // SoldierColor or EnemyColor.
    for (const engine::Ref<KnockedFigure>& figure : effects->Figures)
      if (figure->IsFlying() && figure->Parts.back()->color == color) flying.push_back(figure.Get());
    return flying;
  }

  FightEffects* effects = nullptr;
  const glm::vec3 soldier{0, 0, 10};
  const glm::vec3 enemy{0, 0, 10.4f};
};

TEST_F(FightEffectsTest, AThousandClashesAFrameStayWithinEveryCapAllocateNothingAndLeaveTheGameRandomAlone) {
  ASSERT_NE(effects, nullptr);
  engine::Random::InitState(7);
  const float undisturbed = engine::Random::Value();
  // The first value of seed 7 has just been drawn and the seed is set again. If an effect took a
  // number from this generator during the loop, the draw at the end of the test would no longer
  // equal it.
  engine::Random::InitState(7);

  const std::vector<engine::ParticleSystem*> systems = Systems();
  Step();
  long before = 0;
  for (int frame = 0; frame < 40; ++frame) {
    // The first frames throw every figure once and so fill the renderer's lists.
    if (frame == 2) before = engine::testing::AllocationCount();
    for (int i = 0; i < 1000; ++i) {
      // Both fighters die in each call, so each one asks for two thrown figures as well as sparks.
      effects->Clash(soldier, 1, true, enemy, 1, true);
      effects->Merge(soldier);
    }
    // Read on frame 0 before the step, so the count comes from this frame's 1000 clashes alone and
    // not from sparks left by earlier frames.
    if (frame == 0) {
      EXPECT_EQ(effects->SoldierSparks->particleCount(), FightEffects::kClashesPerFrame * FightEffects::kSparksPerClash)
          << "one frame's clashes are capped";
    }
    Step();
    for (engine::ParticleSystem* system : systems) ASSERT_LE(system->particleCount(), system->maxParticles);
    ASSERT_LE(effects->flyingFigures(), static_cast<int>(effects->Figures.size()));
  }
  // Covers frames 2 to 39, since the starting count was taken at the top of frame 2.
  EXPECT_EQ(engine::testing::AllocationCount() - before, 0);
  EXPECT_EQ(effects->flyingFigures(), static_cast<int>(effects->Figures.size())) << "every figure is in use";
  EXPECT_EQ(engine::Random::Value(), undisturbed);
}

struct ThrowCase {
  const char* name;
  bool soldierDies;
  bool enemyDies;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const ThrowCase& row, std::ostream* out) { *out << row.name; }

class Throws : public FightEffectsTest, public ::testing::WithParamInterface<ThrowCase> {};

// The army comes from -Z and the enemies stand at +Z: a beaten soldier flies back towards its
// army, a beaten enemy back into its group, each away from the one who beat it.
TEST_P(Throws, WhoeverDiesFliesAwayFromTheOtherAndTheFiguresGoAgain) {
  const ThrowCase& row = GetParam();
  effects->Clash(soldier, 1.3f, row.soldierDies, enemy, 1.1f, row.enemyDies);
  // Twelve frames, 0.2 s at 60 a second, leave a thrown figure still in flight but more than half
  // a unit away.
  Step(12);
  const std::vector<const KnockedFigure*> soldiers = Flying(effects->SoldierColor);
  const std::vector<const KnockedFigure*> enemies = Flying(effects->EnemyColor);
  ASSERT_EQ(soldiers.size(), row.soldierDies ? 1u : 0u);
  ASSERT_EQ(enemies.size(), row.enemyDies ? 1u : 0u);
  if (row.soldierDies) {
    // The soldier starts at z = 10 and must be below 9.5; the enemy starts at 10.4 and must be
    // above 10.9.
    EXPECT_LT(soldiers[0]->transform().position().z, soldier.z - 0.5f);
  }
  if (row.enemyDies) {
    EXPECT_GT(enemies[0]->transform().position().z, enemy.z + 0.5f);
  }
  // A whole flight time on top of the 12 frames already stepped, so a fraction of a frame lost in
  // the cast does not matter.
  Step(static_cast<int>(KnockedFigure::kFlightSeconds * 60));
  EXPECT_EQ(effects->flyingFigures(), 0);
  for (const engine::Ref<KnockedFigure>& figure : effects->Figures)
    for (const engine::PartRef<engine::MeshRenderer>& part : figure->Parts) EXPECT_FALSE(part->enabled());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, Throws,
                         ::testing::Values(ThrowCase{"SoldierLoses", true, false}, ThrowCase{"EnemyLoses", false, true},
                                           ThrowCase{"Draw", true, true}),
                         engine::testing::CaseName());

}  // namespace
}  // namespace tt
