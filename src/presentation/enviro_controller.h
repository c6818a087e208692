#pragma once

#include <cstddef>
#include <vector>

#include "flow/game_state.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/render/particle_system.h"

namespace tt {

// What marks one stage as won: its enemy banners give way to the player's, with a short burst.
struct EnviroElements {
  std::vector<engine::Ref<engine::GameObject>> EnemyBanners;
  // Entry j takes the place of enemy banner j; at least as many as there are enemy banners.
  std::vector<engine::Ref<engine::GameObject>> PlayerBanners;
  // Their objects are inactive except while the stage's win plays.
  std::vector<engine::Ref<engine::ParticleSystem>> Particles;
};

// The scenery around a level: a ground piece under each of its stages, the yardstick's scenery
// behind the last one, and each stage's banners and celebration.
class EnviroController : public engine::Component {
 public:
  // The last one activated; null when none is.
  static EnviroController* instance() { return _instance.Get(); }

  // Entry i belongs to stage i.
  std::vector<EnviroElements> StagesElements;
  // Entry i lies under stage i.
  std::vector<engine::Ref<engine::GameObject>> StageVisuals;
  engine::Ref<engine::GameObject> YardstickVisual;

  void OnEnable() override;
  void OnDisable() override;

  // A new level starts with every banner the enemy's and no celebration playing.
  void OnGameStateChange(GameState gameState, GameState previousGameState);
  // Lays the scenery out for the current level's stages.
  void SetupEnviro();
  // A level just built, shown before play is prepared (behind the menu): its stages, the
  // yardstick out of the way, and every banner the enemy's.
  void ShowNewLevel(std::size_t stages);
  // Stage `stage` won, on game time: its particles start, 0.3 s later its banners turn the
  // player's, 0.3 s after that the particles go off. A stage without an entry has none.
  engine::Routine StageWinEffect(int stage);
  // Plays StageWinEffect as a routine of this controller, so that a new level ends it.
  void OnStageWin(int stage);

 private:
  // Shows the ground pieces of `stages` stages and puts the yardstick one stride past the last
  // stage's, at z = 25 x `stages`.
  void ShowStages(std::size_t stages);
  // Every banner the enemy's and every burst off, ending a celebration under way.
  void LowerBanners();

  static inline engine::Ref<EnviroController> _instance;
};

}  // namespace tt
