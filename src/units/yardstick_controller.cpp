/*
 * Builds and runs the row of enemies that ends a level and turns the number beaten from the front
 * into a coin multiplier. Setup lays out labels and enemies, and the change to PreGameplay makes
 * this controller the shared instance and restores the row. During the finale Update lets the
 * running speed sink and watches the last enemy; once that one is beaten it tells the level first
 * and then lights up the label reached. The multipliers depend on a remote value, so they are
 * worked out again when the values arrive and at each reset.
 */
#include "units/yardstick_controller.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "flow/remote_config.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "level/level_manager.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/math/motion.h"
#include "platform/math/rotation.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "presentation/audio_manager.h"
#include "units/yardstick_enemy_unit.h"

namespace tt {
namespace {

// Both the least starting speed and the speed that Update sinks back to.
constexpr float kBaseSpeed = 6.0f;  // units per second
constexpr float kTopSpeed = 15.0f;
constexpr glm::vec3 kForward(0.0f, 0.0f, 1.0f);
constexpr glm::vec3 kLabelHeight(0.0f, 1.41f, 0.0f);
constexpr glm::vec4 kLabelColor(1.0f);

}  // namespace

std::string MultiplierLabel(float multiplier) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.1f", static_cast<double>(multiplier));
  std::string text(digits);
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  // Like the pattern "#.#": no leading zero, and nothing at all for zero.
  if (text.starts_with("0")) text.erase(0, 1);
  return "X" + text;
}

void YardstickController::OnEnable() {
  Messenger<GameState, GameState>::AddListener(Message::PostGameStateChange, this, &YardstickController::OnGameStateChange);
  Messenger<>::AddListener(Message::RemoteConfigsLoaded, this, &YardstickController::OnRemoteConfigLoaded);
  // The values may have been loaded before this was enabled, when nothing here was listening for
  // the message.
  if (RemoteConfig::DataFetched) OnRemoteConfigLoaded();
}

void YardstickController::OnDisable() {
  Messenger<GameState, GameState>::RemoveListener(Message::PostGameStateChange, this, &YardstickController::OnGameStateChange);
  Messenger<>::RemoveListener(Message::RemoteConfigsLoaded, this, &YardstickController::OnRemoteConfigLoaded);
}

void YardstickController::OnRemoteConfigLoaded() {
  _maxMultiplier = RemoteConfig::GetInt(RemoteConfig::EndOfLevelMultiplier);
  ShowMultipliers();
}

void YardstickController::OnGameStateChange(GameState gameState, GameState) {
  if (gameState != GameState::PreGameplay) return;
  // The instance moves when play is prepared, not on enabling, so an enabled controller does not
  // replace the current one until then.
  _instance = *this;
  ResetYardstick();
  KilledCounter = 0;
  _currentYardstickSpeed = kBaseSpeed;
}

// Leaves the power at the template's value; both callers set it afterwards. The template must
// carry a YardstickEnemyUnit, as the result is dereferenced unchecked.
YardstickEnemyUnit& YardstickController::CreateUnit(std::size_t index) {
  const float k = static_cast<float>(index);
  // The first enemy stands one step out, not at the origin: with a step of 1.5, index 0 is at 1.5
  // and index 2 at 4.5.
  engine::GameObject& object = world().Instantiate(UnitTemplate, &UnitsParent->transform(),
                                                   transform().position() + kForward * (k + 1.0f) * PositionAdd,
                                                   engine::AngleAxis(180.0f, glm::vec3(0, 1, 0)));
  YardstickEnemyUnit& unit = *object.GetComponent<YardstickEnemyUnit>();
  // With the default sizes, index 3 gets 1 + 0.1 * 3 = 1.3.
  if (unit.Visual) unit.Visual->transform().SetLocalScale(glm::vec3(ScaleOne + ScaleAdd * k));
  return unit;
}

void YardstickController::ResetYardstick() {
  for (std::size_t k = 0; k < Units.size(); ++k) {
    // A beaten enemy may still be flying: it makes way for a fresh one as well.
    if (Units[k] && !Units[k]->IsDead()) continue;
    if (Units[k]) world().DestroyImmediate(Units[k]->gameObject());
    Units[k] = CreateUnit(k);
  }
  // Survivors need this too, since a fight lowers an enemy's power even when it lives: one of 50
  // hit by 14 was left with 36.
  for (std::size_t k = 0; k < Units.size() && k < PowerLevels.size(); ++k) Units[k]->PowerLevel = PowerLevels[k];
  ShowMultipliers();
}

void YardstickController::ShowMultipliers() {
  const std::size_t n = Segments.size();
  // Grows but never shrinks, so entries beyond the segments keep their old values.
  Multipliers.resize(std::max(Multipliers.size(), n));
  // Equal steps from 1, which itself is not shown, up to the maximum: 4 segments and a maximum of
  // 5 give 2, 3, 4, 5.
  for (std::size_t k = 0; k < n; ++k)
    Multipliers[k] = (static_cast<float>(_maxMultiplier) - 1.0f) / static_cast<float>(n) * static_cast<float>(k + 1) + 1.0f;
  for (std::size_t k = 0; k < MultiplierTexts.size() && k < n; ++k) {
    if (!MultiplierTexts[k]) continue;
    MultiplierTexts[k]->SetText(MultiplierLabel(Multipliers[k]));
    MultiplierTexts[k]->SetColor(kLabelColor);
  }
}

void YardstickController::OnYardstickStart() {
  const float power = LevelManager::instance()->PlayerPowerLevel();
  // An army of 50000 starts at 10.5 units per second; from 100000 on the cap of 15 holds.
  _currentYardstickSpeed = std::min(kTopSpeed, power / 100000.0f * 9.0f + kBaseSpeed);
}

// An empty reference counts as beaten, because a beaten enemy's object is destroyed a few seconds
// after its death. A beaten enemy behind a standing one adds nothing.
std::size_t YardstickController::FirstStanding() const {
  const auto standing = std::find_if(Units.begin(), Units.end(),
                                     [](const engine::Ref<YardstickEnemyUnit>& unit) { return unit && !unit->IsDead(); });
  return static_cast<std::size_t>(standing - Units.begin());
}

std::optional<std::size_t> YardstickController::ReachedSegment(std::size_t count) const {
  const std::size_t k = FirstStanding();
  if ((k == 0 && !Units.empty()) || count == 0) return std::nullopt;
  // With 6 enemies and 4 entries, 2 beaten give index 1 and 5 beaten give index 3. With no enemies
  // at all the last entry is taken.
  return (k == Units.size() ? count : std::min(k, count)) - 1;
}

float YardstickController::GetYardstickMultiplier() const {
  if (const std::optional<std::size_t> reached = ReachedSegment(Multipliers.size())) return Multipliers[*reached];
  // Beating nobody is an ordinary result and gives 1 silently; only an empty list is logged.
  if (Multipliers.empty()) engine::log::Error("The yardstick has no multipliers: its multiplier is 1");
  return 1.0f;
}

void YardstickController::OnYardstickEnd() {
  const std::optional<std::size_t> reached = ReachedSegment(MultiplierTexts.size());
  if (!reached) return;
  engine::Text* label = MultiplierTexts[*reached].Get();
  if (!label) return;
  // The colour stays until ShowMultipliers paints the labels white again.
  label->SetColor(MultiplierColor);
  engine::PunchScale(label->transform(), glm::vec3(0.5f), 0.5f, 0, 0.0f);
}

void YardstickController::Update() {
  LevelManager* level = LevelManager::instance();
  if (!level || level->State != LevelState::Yardstick) return;
  // Falls by at most one unit per second each second, so a start at 15 is back at 6 after 9
  // seconds.
  _currentYardstickSpeed = engine::MoveTowards(_currentYardstickSpeed, kBaseSpeed, world().time().deltaTime());
  const bool lastBeaten = Units.empty() || !Units.back() || Units.back()->IsDead();
  if (!lastBeaten) return;
  if (AudioManager* audio = AudioManager::instance()) audio->ToggleWalkSound(false);
  // Nothing in this class records that the end was reported; the check of the level's state above
  // is what keeps it from being reported again on the next frame.
  level->OnYardstickEnd();
  OnYardstickEnd();
}

void YardstickController::Setup() {
  MultiplierTexts.assign(Segments.size(), {});
  for (std::size_t k = 0; k < Segments.size(); ++k) {
    engine::GameObject& segment = *Segments[k];
    segment.transform().SetLocalPosition(kLabelHeight + kForward * static_cast<float>(k) * PositionAdd);
    // Inactive children are searched as well. A segment without a text keeps an empty entry, so
    // label k still belongs to segment k.
    if (engine::Text* label = segment.GetComponentInChildren<engine::Text>(true)) MultiplierTexts[k] = *label;
  }
  // Labelled from the start once the last multiplier is known, not only when play is prepared.
  if (RemoteConfig::DataFetched) ShowMultipliers();
  // The destruction has to be immediate: the loop ends by the child count falling, and a delayed
  // one would leave it unchanged.
  while (UnitsParent->transform().childCount() > 0)
    world().DestroyImmediate(UnitsParent->transform().GetChild(0).gameObject());
  Units.clear();
  for (std::size_t k = 0; k < PowerLevels.size(); ++k) {
    Units.emplace_back(CreateUnit(k));
    Units.back()->PowerLevel = PowerLevels[k];
  }
  // One unit past the last enemy: 5 enemies at a step of 1.5 end at 7.5, and the marker stands at
  // 8.5.
  End->transform().SetPosition(transform().position() +
                               kForward * (PositionAdd * static_cast<float>(PowerLevels.size()) + 1.0f));
}

}  // namespace tt
