#include "app/autoplay/autoplay.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "app/autoplay/route_planner.h"
#include "flow/game_manager.h"
#include "level/level_loader.h"
#include "level/level_manager.h"
#include "level/level_stage_manager.h"
#include "level/path_point.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "services/ads_manager.h"
#include "services/gdpr_controller.h"
#include "units/player_unit.h"
#include "units/yardstick_controller.h"

namespace tt {
namespace {

// Frames a finger takes from one point to the next: slow enough for path drawing to see it pass.
constexpr int kFramesPerStep = 8;
// How long the win or lose screen would stay before its button is pressed, in real seconds.
constexpr double kScreenSeconds = 1.0;

std::vector<PlannedSoldier> ArmyOf(const LevelManager& level) {
  std::vector<PlannedSoldier> army;
  for (const engine::Ref<PlayerUnit>& unit : level.PlayerUnits)
    if (unit) army.push_back({unit->Level, unit->PowerLevel});
  return army;
}

}  // namespace

Autoplay::Autoplay(engine::World& world, int levels, std::ostream& out, std::function<void()> finished,
                   Strategy strategy)
    : world_(world),
      finger_(world.system<engine::Input>().AddSource<engine::ScriptedInput>()),
      levels_(levels),
      out_(out),
      finished_(std::move(finished)),
      strategy_(strategy) {
  // After the frame's updates: what the level did this frame is known, the finger moves next frame.
  hook_ = world.hooks().Add(engine::FramePhase::AfterUpdates, [this] { Tick(); });
}

Autoplay::~Autoplay() { world_.hooks().Remove(hook_); }

void Autoplay::Tick() {
  if (played_ >= levels_) return;
  if (AdsManager* ads = AdsManager::instance(); ads && ads->IsGdprOpen()) {
    if (finger_.pending() == 0) TapAgree(*ads->GDPRController);
    return;
  }
  GameManager* game = GameManager::instance();
  LevelManager* level = LevelManager::instance();
  if (!game || !level) return;
  switch (game->GameState()) {
    case GameState::Menu:
      if (!inLevel_) {
        inLevel_ = true;
        record_ = {};
        record_.level = game->Progress.Level;
        record_.startTime = world_.time().time();
        game->StartFirstLevel();  // the menu's tap to play
      }
      break;
    case GameState::Gameplay:
      if (!inLevel_) break;
      record_.stages = static_cast<int>(level->Stages.size());
      record_.largestArmy = std::max(record_.largestArmy, static_cast<int>(level->PlayerUnits.size()));
      record_.yardstick = record_.yardstick || level->State == LevelState::Yardstick;
      if (level->State != LevelState::WaitingForPath) {
        // What was drawn and taken, whatever the plan was.
        if (drawing_) RecordTakenRoute();
        drawing_ = false;
        routeDeadline_ = -1;
      } else if (finger_.pending() == 0 && world_.time().frameCount() > routeDeadline_) {
        DrawRoute();
      }
      break;
    case GameState::GameOverWin:
    case GameState::GameOverLose:
      if (!inLevel_) break;
      if (overSince_ < 0) overSince_ = world_.time().realtimeSinceStartup();
      if (world_.time().realtimeSinceStartup() - overSince_ >= kScreenSeconds)
        Finish(game->GameState() == GameState::GameOverWin);
      break;
    default:
      break;
  }
}

// Pressed in one frame and released in the next over the middle of the button's face, as a
// player accepts the consent window.
void Autoplay::TapAgree(GDPRController& window) {
  if (!window.buttons) return;
  const engine::Transform& buttons = window.buttons->transform();
  for (int i = 0; i < buttons.childCount(); ++i) {
    engine::GameObject& child = buttons.GetChild(i).gameObject();
    if (child.name() != "Agree") continue;
    const engine::Button* button = child.GetComponentInChildren<engine::Button>();
    const engine::RectTransform* face = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    const std::optional<std::array<glm::vec2, 4>> corners = face ? face->PixelCorners() : std::nullopt;
    if (!corners) return;
    const glm::vec2 middle = ((*corners)[0] + (*corners)[2]) * 0.5f;
    const std::int64_t frame = world_.time().frameCount() + 1;
    finger_.Press(frame, middle);
    finger_.Release(frame + 1);
    return;
  }
}

void Autoplay::DrawRoute() {
  const LevelManager& level = *LevelManager::instance();
  const LevelStageManager& stage = level.CurrentStage();
  // The soldiers wait in one point: the one holding them all.
  std::size_t from = 0;
  for (std::size_t i = 0; i < stage.PathPoints.size(); ++i)
    if (stage.PathPoints[i] && stage.PathPoints[i]->NumberOfUnitsInside() > 0) from = i;
  const StageData data = LoadStage(engine::Application::Current().resources() / "levels" / "stages" /
                                   (stage.gameObject().name() + ".json"));
  const bool toLose = strategy_ == Strategy::LoseFirstStage && level.StageNumber == 0;
  const PlannedRoute plan = RoutePlanner(data).Choose(from, ArmyOf(level), toLose);

  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  // The finger follows each curve of the route, as a player traces it, so it never passes over a
  // point the route does not take.
  std::vector<glm::vec3> trail{stage.PathPoints[plan.Points.front()]->transform().position()};
  for (std::size_t i = 1; i < plan.Points.size(); ++i) {
    const PathPoint& a = *stage.PathPoints[plan.Points[i - 1]];
    const PathPoint& b = *stage.PathPoints[plan.Points[i]];
    bool forward = true;
    const std::shared_ptr<const engine::CurvePath> curve = stage.GetPath(a.Index, b.Index, forward);
    for (int step = 1; step <= kFramesPerStep; ++step) {
      const float t = static_cast<float>(step) / kFramesPerStep;
      if (!curve || step == kFramesPerStep) {
        trail.push_back(glm::mix(a.transform().position(), b.transform().position(), t));
      } else {
        trail.push_back(curve->PointAtDistance((forward ? t : 1 - t) * curve->Length(), engine::EndOfPath::Stop));
      }
    }
  }
  std::vector<glm::vec2> screen;
  for (const glm::vec3& point : trail) {
    const std::optional<glm::vec3> pixel = camera->WorldToScreenPoint(point);
    if (!pixel) return;  // off screen: wait for the camera
    screen.emplace_back(pixel->x, pixel->y);
  }
  std::int64_t frame = world_.time().frameCount() + 1;
  finger_.Press(frame, screen.front());
  for (std::size_t i = 1; i < screen.size(); ++i) finger_.MoveTo(++frame, screen[i]);
  finger_.Release(++frame);
  drawing_ = true;
  // Accepted routes are traced by the marker before they are handed over; give it time.
  routeDeadline_ = frame + 5 * 60;
}

void Autoplay::RecordTakenRoute() {
  std::vector<std::string> names;
  for (const engine::Ref<PathPoint>& point : LevelManager::instance()->Path)
    if (point) names.push_back(point->gameObject().name());
  record_.routes.push_back(std::move(names));
}

void Autoplay::Finish(bool won) {
  GameManager& game = *GameManager::instance();
  const LevelManager& level = *LevelManager::instance();
  const int coins = level.CoinsThisLevel();
  nlohmann::ordered_json line;
  line["level"] = record_.level;
  line["stages"] = record_.stages;
  line["routes"] = record_.routes;
  line["result"] = won ? "win" : "lose";
  line["coins"] = coins;
  const YardstickController* yardstick = YardstickController::instance();
  // Hundredths are all the labels show.
  line["multiplier"] = record_.yardstick && yardstick
                           ? nlohmann::ordered_json(std::round(yardstick->GetYardstickMultiplier() * 100.0) / 100.0)
                           : nlohmann::ordered_json(nullptr);
  line["largest_army"] = record_.largestArmy;
  line["seconds"] = std::round((world_.time().time() - record_.startTime) * 100.0) / 100.0;
  out_ << line.dump() << std::endl;
  // The win screen's plain take of the level's coins, then its way back to the menu.
  if (won) {
    game.AddCoins(coins);
    ++won_;
  }
  game.GoToMenu();
  inLevel_ = false;
  overSince_ = -1;
  if (++played_ >= levels_ && finished_) finished_();
}

}  // namespace tt
