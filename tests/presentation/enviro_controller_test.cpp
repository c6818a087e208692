#include "presentation/enviro_controller.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "foundation/message.h"
#include "foundation/messenger.h"
#include "platform/core/world.h"
#include "services/game_services_fixture.h"

namespace tt {
namespace {

// Two stages, each with two banner pairs and two bursts, laid out in the state a level starts in.
class EnviroControllerTest : public test::GameServicesTest {
 protected:
  void SetUp() override {
    enviro = &world.CreateGameObject("Enviro").AddComponent<EnviroController>();
    for (int stage = 0; stage < 2; ++stage) {
      EnviroElements elements;
      for (int j = 0; j < 2; ++j) {
        elements.EnemyBanners.emplace_back(world.CreateGameObject("EnemyBanner"));
        engine::GameObject& player = world.CreateGameObject("PlayerBanner");
        player.SetActive(false);
        elements.PlayerBanners.emplace_back(player);
        engine::GameObject& burst = world.CreateGameObject("Burst");
        elements.Particles.emplace_back(burst.AddComponent<engine::ParticleSystem>());
        burst.SetActive(false);
      }
      enviro->StagesElements.push_back(std::move(elements));
    }
  }

  // Every banner of the stage in one state, and every burst in one state; a mix fails both.
  bool Flipped(int stage) const { return AllShown(stage, false, true); }
  bool Unwon(int stage) const { return AllShown(stage, true, false); }
  bool AllShown(int stage, bool enemy, bool player) const {
    const EnviroElements& e = enviro->StagesElements[static_cast<std::size_t>(stage)];
    for (std::size_t j = 0; j < e.EnemyBanners.size(); ++j)
      if (e.EnemyBanners[j]->activeSelf() != enemy || e.PlayerBanners[j]->activeSelf() != player) return false;
    return true;
  }
  int BurstsOn(int stage) const {
    int on = 0;
    for (const auto& particles : enviro->StagesElements[static_cast<std::size_t>(stage)].Particles)
      on += particles->gameObject().activeSelf() ? 1 : 0;
    return on;
  }
  static void Announce(GameState state) {
    Messenger<GameState, GameState>::Broadcast(Message::PostGameStateChange, state, GameState::Gameplay);
  }

  EnviroController* enviro = nullptr;
};

// The banners change 0.3 s of game time after the burst starts, the burst ends 0.3 s after that,
// whatever the time scale; the other stage stays as it was.
TEST_F(EnviroControllerTest, AWonStagesBannersTurnAfterItsBurstStartsAndTheBurstEndsAsLongAfter) {
  struct Moment {
    float gameSeconds;
    bool burstOn;
    bool flipped;
  };
  const Moment moments[] = {{0, true, false}, {0.28f, true, false}, {0.32f, true, true}, {0.58f, true, true}, {0.62f, false, true}};
  for (const float timeScale : {1.0f, 0.5f}) {
    SCOPED_TRACE("time scale " + std::to_string(timeScale));
    Announce(GameState::PreGameplay);
    world.time().SetTimeScale(timeScale);
    enviro->OnStageWin(1);
    int stepped = 0;
    for (const Moment& m : moments) {
      const int frames = static_cast<int>(std::ceil(m.gameSeconds * 60 / timeScale));
      Step(frames - stepped);
      stepped = frames;
      EXPECT_EQ(BurstsOn(1), m.burstOn ? 2 : 0) << m.gameSeconds;
      EXPECT_EQ(Flipped(1), m.flipped) << m.gameSeconds;
      EXPECT_EQ(Unwon(1), !m.flipped) << m.gameSeconds;
      EXPECT_TRUE(Unwon(0));
      EXPECT_EQ(BurstsOn(0), 0);
    }
  }
  world.time().SetTimeScale(1);
}

// A new level starts with every banner the enemy's and no burst, even one under way when it came
// (a restart just after a win); other states leave a won stage as it is.
TEST_F(EnviroControllerTest, ANewLevelResetsEveryBannerAndEndsACelebrationUnderWay) {
  enviro->OnStageWin(0);
  Step(60);
  ASSERT_TRUE(Flipped(0));
  Announce(GameState::GameOverWin);
  EXPECT_TRUE(Flipped(0)) << "only a new level resets them";

  enviro->OnStageWin(1);
  Step(6);
  ASSERT_EQ(BurstsOn(1), 2);
  Announce(GameState::PreGameplay);
  for (int stage = 0; stage < 2; ++stage) {
    EXPECT_TRUE(Unwon(stage)) << stage;
    EXPECT_EQ(BurstsOn(stage), 0) << stage;
  }
  Step(60);
  EXPECT_TRUE(Unwon(1)) << "the ended celebration never flips the new level's banners";
}

// Levels longer than the scenery's stages, or a stage number gone wrong, celebrate nothing.
TEST_F(EnviroControllerTest, AStageWithoutAnEntryCelebratesNothing) {
  for (const int stage : {-1, 2}) {
    enviro->OnStageWin(stage);
    Step(60);
  }
  EXPECT_TRUE(Unwon(0) && Unwon(1));
  EXPECT_EQ(BurstsOn(0) + BurstsOn(1), 0);
}

}  // namespace
}  // namespace tt
