/*
 * Switches scenery objects to match the level and its won stages. ShowStages sets the ground
 * pieces and the yardstick, LowerBanners returns the stages to their unwon look, and OnStageWin
 * starts the timed change to the won look. That routine and LowerBanners write the same banners
 * and particles, so a reset has to stop the routine as well as set the objects.
 */
#include "presentation/enviro_controller.h"

#include "foundation/message.h"
#include "foundation/messenger.h"
#include "level/level_manager.h"
#include "level/stage_layout.h"
#include "platform/core/transform.h"

namespace tt {
namespace {

constexpr float kBannerDelay = 0.3f;      // seconds of game time from the burst to the flip
constexpr float kCelebrationTail = 0.3f;  // and from the flip to the end of the burst

// Switches whole objects rather than emission; empty references are skipped.
void SetParticlesActive(const EnviroElements& stage, bool active) {
  for (const engine::Ref<engine::ParticleSystem>& particles : stage.Particles)
    if (particles) particles->gameObject().SetActive(active);
}

void SetBanner(const engine::Ref<engine::GameObject>& banner, bool shown) {
  if (banner) banner->SetActive(shown);
}

}  // namespace

void EnviroController::OnEnable() {
  _instance = *this;
  Messenger<GameState, GameState>::AddListener(Message::PostGameStateChange, this, &EnviroController::OnGameStateChange);
}

void EnviroController::OnDisable() {
  Messenger<GameState, GameState>::RemoveListener(Message::PostGameStateChange, this, &EnviroController::OnGameStateChange);
}

void EnviroController::OnGameStateChange(GameState gameState, GameState) {
  if (gameState == GameState::PreGameplay) LowerBanners();
}

void EnviroController::ShowNewLevel(std::size_t stages) {
  LowerBanners();
  ShowStages(stages);
}

void EnviroController::LowerBanners() {
  // A celebration still under way belongs to the level that is gone.
  StopAllRoutines();
  // Goes through every entry, also those beyond the current level's stages, so a longer level
  // later finds them reset.
  for (const EnviroElements& stage : StagesElements) {
    for (std::size_t j = 0; j < stage.EnemyBanners.size(); ++j) {
      SetBanner(stage.EnemyBanners[j], true);
      // Enemy banners set the count: with three of them and two player banners, the third is
      // raised and has no partner to hide.
      if (j < stage.PlayerBanners.size()) SetBanner(stage.PlayerBanners[j], false);
    }
    SetParticlesActive(stage, false);
  }
}

// Needs an existing LevelManager with its stages already in place. Unlike ShowNewLevel, it leaves
// banners and celebrations as they are.
void EnviroController::SetupEnviro() { ShowStages(LevelManager::instance()->Stages.size()); }

void EnviroController::ShowStages(std::size_t stages) {
  // For 3 stages, pieces 0 to 2 are shown and any later ones hidden.
  for (std::size_t i = 0; i < StageVisuals.size(); ++i)
    if (StageVisuals[i]) StageVisuals[i]->SetActive(i < stages);
  // Sets the whole position, so x and y become 0 whatever the scene gave them; 3 stages put it at
  // z = 75.
  if (YardstickVisual) YardstickVisual->transform().SetPosition(glm::vec3(0.0f, 0.0f, kStageStride * static_cast<float>(stages)));
}

engine::Routine EnviroController::StageWinEffect(int stage) {
  // Ends before the first wait, so a stage without an entry changes nothing.
  if (stage < 0 || static_cast<std::size_t>(stage) >= StagesElements.size()) co_return;
  // The entries are laid out with the scene and never change, so the reference outlives the waits.
  const EnviroElements& won = StagesElements[static_cast<std::size_t>(stage)];
  SetParticlesActive(won, true);
  co_await engine::Seconds(kBannerDelay);
  // Looks up the banners only after the wait; if the routine is stopped before then, they have not
  // been touched.
  for (std::size_t j = 0; j < won.EnemyBanners.size(); ++j) {
    SetBanner(won.EnemyBanners[j], false);
    if (j < won.PlayerBanners.size()) SetBanner(won.PlayerBanners[j], true);
  }
  co_await engine::Seconds(kCelebrationTail);
  SetParticlesActive(won, false);
}

// Each win gets its own routine, so two stages won in quick succession play side by side on their
// own entries.
void EnviroController::OnStageWin(int stage) { StartRoutine(StageWinEffect(stage)); }

}  // namespace tt
