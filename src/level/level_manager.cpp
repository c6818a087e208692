/*
 * Builds the level when the game enters PreGameplay, then drives it through the phases of
 * LevelState. SetUpLevel collects the stages, puts the army on the starting point and records it
 * for a revive. SetPath takes a route, along which SendToNextPathPoint moves the soldiers, and the
 * two routines walk the army to the next stage or into the yardstick. Update watches for an empty
 * army, which means a loss or the end of the yardstick run. Spawning goes through CurrentStage, so
 * Stages and StageNumber must be set first.
 */
#include "level/level_manager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "flow/game_manager.h"
#include "flow/remote_config.h"
#include "foundation/assets_configuration.h"
#include "foundation/gameplay_configuration.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "level/level_stage_manager.h"
#include "level/path_point.h"
#include "level/starting_point.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/math/motion.h"
#include "platform/math/random.h"
#include "presentation/audio_manager.h"
#include "presentation/camera_manager.h"
#include "presentation/enviro_controller.h"
#include "services/events_manager.h"
#include "ui/gameplay_menu_panel.h"
#include "units/enemy_group_point.h"
#include "units/enemy_unit.h"
#include "units/player_unit.h"
#include "units/pool_manager.h"
#include "units/yardstick_controller.h"

namespace tt {

void LevelManager::OnEnable() {
  Messenger<GameState, GameState>::AddListener(Message::PostGameStateChange, this, &LevelManager::OnGameStateChange);
  Messenger<>::AddListener(Message::RemoteConfigsLoaded, this, &LevelManager::OnRemoteConfigLoaded);
  // A message sent before the listener was added is missed, so values already fetched are applied
  // at once.
  if (RemoteConfig::DataFetched) OnRemoteConfigLoaded();
}

void LevelManager::OnDisable() {
  Messenger<GameState, GameState>::RemoveListener(Message::PostGameStateChange, this, &LevelManager::OnGameStateChange);
  Messenger<>::RemoveListener(Message::RemoteConfigsLoaded, this, &LevelManager::OnRemoteConfigLoaded);
}

// at() throws when StageNumber names no stage; a negative number becomes a huge index and throws
// too. Update, which may run between levels, asks StageInPlay first.
LevelStageManager& LevelManager::CurrentStage() const { return *Stages.at(static_cast<std::size_t>(StageNumber)); }

LevelStageManager* LevelManager::StageInPlay() const {
  const auto index = static_cast<std::size_t>(StageNumber);
  if (StageNumber >= 0 && index < Stages.size()) return Stages[index].Get();
  if (!_stageNumberWarned) {
    engine::log::Warning("Stage " + std::to_string(StageNumber) + " is not one of the level's " + std::to_string(Stages.size()) +
                         " stages");
    _stageNumberWarned = true;
  }
  return nullptr;
}

void LevelManager::OnRemoteConfigLoaded() { _maxCoinsOnLevel = RemoteConfig::GetInt(RemoteConfig::EndOfLevelMaxCoins); }

void LevelManager::OnGameStateChange(GameState gameState, GameState) {
  switch (gameState) {
    case GameState::PreGameplay:
      SetUpLevel();
      break;
    case GameState::Gameplay:
      State = LevelState::WaitingForPath;
      if (!GameManager::instance()->IsRevive) _coinsThisLevel = 0;
      break;
    case GameState::GameOverWin:
    case GameState::GameOverLose:
      State = LevelState::StageChange;
      // Update raises the time scale for a large army but does nothing outside Gameplay, so the
      // normal speed has to be put back here.
      world().time().SetTimeScale(1.0f);
      break;
    case GameState::Menu:
      world().time().SetTimeScale(1.0f);
      break;
    default:
      break;
  }
}

void LevelManager::SetUpLevel() {
  const int selected = GameManager::instance()->Progress.SkinsData().SelectedItem;
  const std::vector<ShopItemSO>& items = AssetsConfiguration::instance().AllShopItems;
  const auto skin = std::find_if(items.begin(), items.end(), [&](const ShopItemSO& item) { return item.ID == selected; });
  if (skin == items.end()) throw std::runtime_error("The selected skin " + std::to_string(selected) + " is not a shop item");
  // Points into AllShopItems itself, so it is valid only while that vector keeps its elements in
  // place.
  SelectedSkin = &*skin;

  std::vector<LevelStageManager*> stages;
  LevelContainer->GetComponentsInChildren(stages);
  // A level rebuilt between frames still holds the stages it is about to lose.
  std::erase_if(stages, [](const LevelStageManager* stage) { return stage->gameObject().destroyRequested(); });
  // The order in which the container returns the stages becomes their numbering, which StageNumber
  // and BetweenStagesPaths rely on.
  Stages.assign(stages.begin(), stages.end());
  _stageNumberWarned = false;
  for (std::size_t i = 0; i < Stages.size(); ++i) Stages[i]->SetIndex(static_cast<int>(i));
  // A stage's victory report is followed by the next one's start while a stage follows.
  // Found once: the search walks the whole scene, the level's stages and soldiers included.
  if (!_events) _events = world().FindObjectOfType<EventsManager>();
  if (EventsManager* events = _events.Get()) {
    events->StageCount = [level = engine::Ref<LevelManager>(*this)] {
      return level ? static_cast<int>(level->Stages.size()) : 0;
    };
  }

  if (GameManager::instance()->IsRevive) {
    // A revive follows a lost stage: the army is empty, so it is rebuilt as that stage began.
    for (const UnitData& unit : _unitsOnStageStart) SpawnIntoStart(unit.Level, unit.PowerLevel);
    // The extra soldiers are part of the snapshot taken below: 10 saved and 5 added make 15, and
    // another revive on this stage starts from those 15.
    for (int i = RemoteConfig::GetInt(RemoteConfig::ReviveArmyAdded); i > 0; --i) SpawnIntoStart(0);
  } else {
    // Set before any spawning, because SpawnIntoStart uses CurrentStage. Clearing the list does
    // not touch the power total, so that is zeroed separately.
    StageNumber = 0;
    PlayerUnits.clear();
    _powerLevel = 0;
    for (int i = GameManager::instance()->Progress.startingUnits; i > 0; --i) SpawnIntoStart(0);
  }
  TakeArmySnapshot();
  CurrentStage().EndPoint->CurentStage = true;
  if (GameplayMenuPanel* hud = GameplayMenuPanel::instance()) hud->UpdateEnemyLevel(CurrentStage().EndPoint->PowerLevel);
  // Undamped, so the markers jump to the stage instead of gliding over from where they were last
  // left.
  CalculaterArmiesCenters(false);
  if (EnviroController* enviro = EnviroController::instance()) enviro->SetupEnviro();
}

void LevelManager::SpawnIntoStart(int level, int powerLevel) {
  // Woken under the stage it joins, so that it is moved there once rather than twice.
  PlayerUnit& unit = PoolManager::instance()->SpawnUnit(level, &CurrentStage().transform());
  // Must come before AddUnit, which adds this value to the army's total.
  unit.PowerLevel = powerLevel;
  CurrentStage().StartPoint->AddUnit(unit);
  AddUnit(unit);
}

void LevelManager::SpawnIntoStart(int level) {
  SpawnIntoStart(level, GameplayConfiguration::instance().PowerOfLevel(level));
}

void LevelManager::TakeArmySnapshot() {
  _unitsOnStageStart.clear();
  PlayerUnits.ForEachUnit([this](const PlayerUnit& unit) { _unitsOnStageStart.emplace_back(unit.Level, unit.PowerLevel); });
}

void LevelManager::NextEnviro(int currentLevel) {
  const int every = GameplayConfiguration::instance().ChangeEnviroAfterLevels;
  const int count = static_cast<int>(Enviros.size());
  // Each scenery lasts for a run of levels, then the list starts over: with 3 sceneries and a
  // change every 5 levels, level 17 gives 17 / 5 = 3, which wraps to 0. A setting of 0 keeps the
  // first scenery.
  int index = every == 0 ? 0 : currentLevel / every;
  while (index > count - 1) index -= count;
  SetEnviro(index);
}

void LevelManager::SetEnviro(int index) {
  for (std::size_t i = 0; i < Enviros.size(); ++i)
    if (Enviros[i]) Enviros[i]->SetActive(static_cast<int>(i) == index);
}

void LevelManager::DespawnAll() {
  if (GameManager::instance()->GameState() != GameState::Gameplay) return;
  for (const engine::Ref<PlayerUnit>& unit : PlayerUnits)
    if (unit) unit->ReturnToPoolImmediate();
  for (const engine::Ref<PathPoint>& point : CurrentStage().PathPoints)
    if (point) point->DespawnAll();
}

void LevelManager::EndAttempt() { StopAllRoutines(); }

void LevelManager::SetPath(const std::vector<engine::Ref<PathPoint>>& route) {
  const bool rewarded = !route.empty() && dynamic_cast<StartingPoint*>(route.front().Get()) &&
                        dynamic_cast<EnemyGroupPoint*>(route.back().Get());
  State = LevelState::MovingOnPath;
  Path = route;
  for (std::size_t i = 0; i + 1 < Path.size(); ++i) {
    const glm::vec3 step = Path[i + 1]->transform().position() - Path[i]->transform().position();
    // Two points at the same place give a zero step, which has no direction; the point then keeps
    // its earlier one.
    if (glm::dot(step, step) > 0.0f) Path[i]->NextPointDir = glm::normalize(step);
  }
  if (!rewarded) return;
  PathPoint& enemyGroup = *Path.back();
  // Starts at 1 because steps are counted, not points: a route of 4 points earns 3 soldiers. They
  // bypass AddUnit, so neither the army nor its power counts them yet.
  for (std::size_t i = 1; i < Path.size(); ++i) {
    PlayerUnit& bonus = PoolManager::instance()->SpawnUnit(0, nullptr);
    bonus.CreatedBy = &enemyGroup.gameObject();
    bonus.IsBonusUnit = true;
    enemyGroup.AddUnit(bonus);
  }
}

void LevelManager::AddUnit(PlayerUnit& unit) {
  PlayerUnits.Add(unit);
  unit.transform().SetParent(&CurrentStage().transform());
  _powerLevel += unit.PowerLevel;
}

void LevelManager::RemoveUnit(PlayerUnit& unit) {
  // Only a member's power counts in the total, so only a member's leaves it.
  if (PlayerUnits.Remove(unit)) _powerLevel -= unit.PowerLevel;
  if (State == LevelState::Yardstick && !PlayerUnits.empty())
    if (CameraManager* camera = CameraManager::instance()) camera->FollowTarget = PlayerUnits.front()->gameObject();
}

// Lowers only the total. The soldier's own PowerLevel has to drop by the same amount, because
// RemoveUnit later subtracts what is left: a soldier of 5 hurt by 2 costs 2 now and 3 on removal.
void LevelManager::OnUnitHurt(int powerLevels) { _powerLevel -= powerLevels; }

bool LevelManager::HasNextPathPoint(const PathPoint& from) const {
  const auto at = std::find_if(Path.begin(), Path.end(), [&](const engine::Ref<PathPoint>& p) { return p.Id() == from.Id(); });
  return at != Path.end() && at + 1 != Path.end();
}

// Call only when HasNextPathPoint is true for this point, since the entry after it is used
// unchecked. The stage is passed in because a late soldier may still be walking one that is no
// longer current.
void LevelManager::SendToNextPathPoint(PathPoint& from, PlayerUnit& unit, int stageIndex, glm::vec3 pathOffset) {
  MarchingSound(true);
  const auto at = std::find_if(Path.begin(), Path.end(), [&](const engine::Ref<PathPoint>& p) { return p.Id() == from.Id(); });
  PathPoint& next = **(at + 1);
  bool normalDirection = true;
  // A route may cross an edge against the direction of its curve; GetPath then clears
  // normalDirection, and the soldier is sent along the same curve in reverse.
  std::shared_ptr<const engine::CurvePath> curve =
      Stages.at(static_cast<std::size_t>(stageIndex))->GetPath(from.Index, next.Index, normalDirection);
  unit.SetDestinationPathPoint(next);
  unit.SetPathAndOffsetAndGo(std::move(curve), pathOffset, normalDirection);
}

// StageWinSequence raises StageNumber before starting this, so CurrentStage is already the
// destination. The walk ends when the starting point holds as many soldiers as the army has, a
// number read again each frame because losses change it.
engine::Routine LevelManager::SendToNextStageSequence(int fromStage, int toStage) {
  MarchingSound(true);
  // Held by reference-checking handles: the stages may go while the army is on the way.
  const engine::Ref<PathPoint> from(*Stages.at(static_cast<std::size_t>(fromStage))->EndPoint);
  const engine::Ref<PathPoint> to = Stages.at(static_cast<std::size_t>(toStage))->StartPoint;
  engine::log::Info("SendUnitsToTower FROM: " + from->gameObject().name() + " TO: " + to->gameObject().name());
  const std::shared_ptr<const engine::CurvePath> curve = BetweenStagesPaths.at(static_cast<std::size_t>(fromStage));
  const double waitStart = world().time().time();
  double nextRelease = waitStart;
  while (to->NumberOfUnitsInside() < static_cast<int>(PlayerUnits.size())) {
    const double now = world().time().time();
    // A long frame can let several soldiers go at once. After the first second nextRelease equals
    // now, so the loop runs until the group is empty: 30 still waiting at 1.2 s all leave in that
    // frame.
    while (now >= nextRelease && from->NumberOfUnitsInside() > 0) {
      from->SendUnit(curve, true, *to, from->GetNextUnitOffset());
      // The first second keeps the marching rate; whoever is still waiting then leaves at once.
      nextRelease = now - waitStart < 1.0 ? from->GetNextUnitTime() : now;
    }
    co_await engine::NextFrame();
    if (!from || !to) co_return;
  }
  MarchingSound(false);
  co_await engine::Seconds(0.1f);
  if (GameplayMenuPanel* hud = GameplayMenuPanel::instance()) {
    hud->UpdateEnemyLevel(CurrentStage().EndPoint->PowerLevel);
    hud->ShowPlayerPowerLevel(true);
  }
  State = LevelState::WaitingForPath;
}

engine::Routine LevelManager::SendToYardstickSequence(int fromStage) {
  YardstickController* yardstick = YardstickController::instance();
  if (!yardstick) co_return;
  MarchingSound(true);
  yardstick->OnYardstickStart();
  co_await engine::Seconds(1.0f);
  // A large army is still leaving when the level is over and its stages go; the sequence ends then.
  const engine::Ref<PathPoint> from(*Stages.at(static_cast<std::size_t>(fromStage))->EndPoint);
  const engine::Ref<engine::GameObject> to = yardstick->End;
  while (from && from->NumberOfUnitsInside() < static_cast<int>(PlayerUnits.size())) co_await engine::NextFrame();
  if (!from || !to) co_return;
  engine::log::Info("SendUnitsToTower FROM: " + from->gameObject().name() + " TO: " + to->name());
  // The army is listed afresh from the soldiers in the group. They go straight into the list,
  // since AddUnit would count their power a second time.
  PlayerUnits.clear();
  for (const engine::Ref<PlayerUnit>& unit : from->UnitsInside)
    if (PlayerUnit* live = unit.Get()) PlayerUnits.Add(*live);
  if (CameraManager* camera = CameraManager::instance(); camera && !PlayerUnits.empty())
    camera->FollowTarget = PlayerUnits.front()->gameObject();
  // The first soldier is taken each time and leaves the group before the wait, so one that
  // vanishes meanwhile is skipped and not met again.
  while (from && from->NumberOfUnitsInside() > 0) {
    const engine::Ref<PlayerUnit> unit = from->UnitsInside[0];
    from->UnitsInside.RemoveAt(0);
    // Stronger soldiers leave further apart, from 0.07 s at level 0 to 0.2 s at level 5.
    co_await engine::Seconds(0.07f + 0.026f * static_cast<float>(unit->Level));
    if (!from || !to) co_return;
    if (!unit) continue;
    unit->transform().SetPosition(from->transform().position() + glm::vec3(engine::Random::Range(-0.4f, 0.4f), 0.0f, 0.0f));
    unit->GoToYardstick(to->transform().position());
  }
}

void LevelManager::Update() {
  if (GameManager::instance()->GameState() != GameState::Gameplay || !StageInPlay()) return;
  const int n = static_cast<int>(PlayerUnits.size());
  if (n > 0) {
    // Time speeds up with the army's size: up to 100 soldiers give 1.0, 150 give 1.15, and 200 or
    // more stay at 1.3.
    world().time().SetTimeScale(std::clamp(1.0f + 0.3f * static_cast<float>(n - 100) / 100.0f, 1.0f, 1.3f));
    CalculaterArmiesCenters(true);
  } else if (State == LevelState::Yardstick) {
    // This moves State to StageChange, so the branch runs once. It also reads the multiplier
    // before the controller is told that its run is over.
    OnYardstickEnd();
    if (YardstickController* yardstick = YardstickController::instance()) yardstick->OnYardstickEnd();
    MarchingSound(false);
  } else if (State == LevelState::MovingOnPath) {
    // An empty army loses only while on the route; during WaitingForPath and StageChange it is
    // ignored.
    OnStageLost();
    MarchingSound(false);
  }
}

void LevelManager::LateUpdate() {
  if (_powerLevel == _powerLevelShown) return;
  GameplayMenuPanel* hud = GameplayMenuPanel::instance();
  if (!hud) return;
  hud->UpdatePowerLevel(_powerLevel);
  // Recorded only once a HUD has taken the value, so without one the update is tried again next
  // frame.
  _powerLevelShown = _powerLevel;
}

void LevelManager::MarchingSound(bool on) {
  if (AudioManager* audio = AudioManager::instance()) audio->ToggleWalkSound(on);
}

void LevelManager::CalculaterArmiesCenters(bool damp) {
  glm::vec3 sum(0.0f);
  PlayerUnits.ForEachTransform([&sum](const engine::Transform& soldier) { sum += soldier.position(); });
  // The division needs at least one soldier; Update comes here only when n is above 0.
  const glm::vec3 centre = sum / static_cast<float>(PlayerUnits.size());
  if (PlayerArmyPos) {
    engine::Transform& marker = PlayerArmyPos->transform();
    if (damp) {
      const float dt = world().time().deltaTime();
      // The smoothing time is ten times the current frame's length. _armiesPosDamp carries the
      // marker's velocity from call to call, so no other marker may use it.
      marker.SetPosition(engine::SmoothDamp(marker.position(), centre, _armiesPosDamp, 10.0f * dt, engine::kUnlimitedSpeed, dt));
    } else {
      marker.SetPosition(centre);
    }
  }
  if (EnemyArmyPos) {
    glm::vec3 enemies(0.0f);
    int count = 0;
    for (const engine::Ref<EnemyUnit>& enemy : CurrentStage().EndPoint->EnemiesInside)
      if (const EnemyUnit* live = enemy.Get()) {
        enemies += live->transform().position();
        ++count;
      }
    // Only live enemies are averaged; with none left the marker goes to the world origin.
    EnemyArmyPos->transform().SetPosition(count > 0 ? enemies / static_cast<float>(count) : glm::vec3(0.0f));
  }
}

}  // namespace tt
