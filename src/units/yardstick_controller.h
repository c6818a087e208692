#pragma once

#include <optional>
#include <vector>

#include <glm/vec4.hpp>

#include "flow/game_state.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

namespace tt {

class YardstickEnemyUnit;

// The finale after a level's last stage: a row of ever stronger enemies along +Z, each on a
// segment labelled with a coin multiplier. How many are beaten from the front picks the one
// the level's coins are multiplied by.
class YardstickController : public engine::Component {
 public:
  // The yardstick prepared for the level being played; null before the first set-up.
  static YardstickController* instance() { return _instance.Get(); }

  // Segment k carries multiplier k; its label is found among its children by Setup.
  std::vector<engine::Ref<engine::GameObject>> Segments;
  std::vector<engine::Ref<engine::Text>> MultiplierTexts;
  engine::Ref<engine::GameObject> UnitsParent;
  // Where the soldiers run to, just past the last enemy.
  engine::Ref<engine::GameObject> End;
  engine::Prefab UnitTemplate;
  float ScaleOne = 1.0f;  // the first enemy's model scale
  float ScaleAdd = 0.1f;  // added per enemy along the row
  glm::vec4 MultiplierColor{1.0f, 0.85f, 0.2f, 1.0f};
  // One enemy per entry, of that power, in row order.
  std::vector<int> PowerLevels;
  std::vector<float> Multipliers;
  float PositionAdd = 1.5f;  // world units between enemies and between segments
  int KilledCounter = 0;
  std::vector<engine::Ref<YardstickEnemyUnit>> Units;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnRemoteConfigLoaded();
  void OnGameStateChange(GameState gameState, GameState previousGameState);
  // Restores beaten enemies, powers the row and relabels the segments for a new run.
  void ResetYardstick();
  // The start speed grows with the army's power.
  void OnYardstickStart();
  // Units per second; soldiers running at a target use it during the finale.
  float GetYardstickSpeed() const { return _currentYardstickSpeed; }
  float GetYardstickMultiplier() const;
  // Colours and punches the label of the multiplier reached.
  void OnYardstickEnd();
  // Lays the row out: segments, labels, enemies and the end marker. Run while building the level.
  void Setup();

 private:
  // Index of the first enemy still standing; Units.size() when every one is beaten.
  std::size_t FirstStanding() const;
  // Of `count` entries that follow the segments, the one the run reached: the last when every enemy
  // is beaten or the run passed the last segment; none while the first enemy stands or when there
  // are no entries.
  std::optional<std::size_t> ReachedSegment(std::size_t count) const;
  YardstickEnemyUnit& CreateUnit(std::size_t index);
  // The segments' multipliers from the last one's, and their labels in white.
  void ShowMultipliers();

  static inline engine::Ref<YardstickController> _instance;
  float _currentYardstickSpeed = 6.0f;
  int _maxMultiplier = 0;  // the last segment's, from the remote values
};

// "X" and the multiplier with at most one decimal: 1.4 reads X1.4, 5 reads X5.
std::string MultiplierLabel(float multiplier);

}  // namespace tt
