#include "app/autoplay/autoplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "app/autoplay/button_finder.h"
#include "app/autoplay/route_planner.h"
#include "flow/game_manager.h"
#include "level/level_loader.h"
#include "level/level_manager.h"
#include "level/level_stage_manager.h"
#include "level/path_point.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "services/ads_manager.h"
#include "services/gdpr_controller.h"
#include "ui/shop_panel.h"
#include "ui/win_gui_panel.h"
#include "units/player_unit.h"
#include "units/yardstick_controller.h"

namespace tt {
namespace {

// Frames a finger takes from one point to the next: slow enough for path drawing to see it pass.
constexpr int kFramesPerStep = 8;
// How long the win or lose screen stays before its button is pressed, in real seconds.
constexpr double kScreenSeconds = 1.0;
// Frames from a tap's press to the next tap: the press lands in the next frame, its release in
// the one after, and what it starts (a state change) a frame or two later.
constexpr int kFramesPerTap = 6;
// Frames a visit to the shop may take to buy and wear a skin: four taps, with room for the
// screens to take them.
constexpr int kShopFrames = 5 * 60;

std::vector<PlannedSoldier> ArmyOf(const LevelManager& level) {
  std::vector<PlannedSoldier> army;
  for (const engine::Ref<PlayerUnit>& unit : level.PlayerUnits)
    if (unit) army.push_back({unit->Level, unit->PowerLevel});
  return army;
}

}  // namespace

Autoplay::Autoplay(engine::World& world, int levels, std::ostream& out, std::function<void()> finished,
                   Strategy strategy, bool revive)
    : world_(world),
      finger_(world.system<engine::Input>().AddSource<engine::ScriptedInput>()),
      levels_(levels),
      out_(out),
      finished_(std::move(finished)),
      strategy_(strategy),
      revive_(revive) {
  // After the frame's updates: what the level did this frame is known, the finger moves next frame.
  hook_ = world.hooks().Add(engine::FramePhase::AfterUpdates, [this] { Tick(); });
}

Autoplay::~Autoplay() { world_.hooks().Remove(hook_); }

void Autoplay::Tick() {
  if (played_ >= levels_) return;
  if (AdsManager* ads = AdsManager::instance(); ads && ads->IsGdprOpen()) {
    if (ads->GDPRController) Tap(ads->GDPRController->buttons.Get(), "Agree");
    return;
  }
  GameManager* game = GameManager::instance();
  LevelManager* level = LevelManager::instance();
  if (!game || !level) return;
  switch (game->GameState()) {
    case GameState::Menu:
      if (choice_ != Choice::None) {
        RecordRoulette();
        Finish();  // the end screen's way back
      } else if (!Shop()) {
        TapToPlay();
      }
      break;
    case GameState::PreGameplay:
      inLevel_ = true;
      if (!record_.skin && level->SelectedSkin) record_.skin = level->SelectedSkin->ID;
      break;
    case GameState::Gameplay:
      if (!inLevel_) break;
      if (choice_ != Choice::None) {
        // Back in play from the lose screen: the ad paid for a revive.
        record_.revived = true;
        choice_ = Choice::None;
        overSince_ = -1;
      }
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
      if (inLevel_) OnEndScreen(game->GameState() == GameState::GameOverWin);
      break;
    default:
      break;
  }
}

// Pressed in one frame and released in the next over the middle of the button, as a player taps.
bool Autoplay::Tap(engine::GameObject* root, std::string_view button) {
  const std::int64_t frame = world_.time().frameCount() + 1;
  if (!root || finger_.pending() > 0 || frame < nextTap_) return false;
  const std::optional<glm::vec2> middle = ButtonTapPoint(*root, button);
  if (!middle) return false;
  finger_.Press(frame, *middle);
  finger_.Release(frame + 1);
  nextTap_ = frame + kFramesPerTap;
  return true;
}

void Autoplay::TapToPlay() {
  // A tap that did not start the level is tapped again; the record starts with the last.
  if (!Tap(PanelNamed("Menu"), "StartButton")) return;
  record_ = {};
  record_.level = GameManager::instance()->Progress.Level;
  record_.startTime = world_.time().time();
}

bool Autoplay::Shop() {
  engine::GameObject* menu = PanelNamed("Menu");
  ShopPanel* shop = ShopPanel::instance();
  if (shopStep_ == ShopStep::Done || !menu || !shop) return false;
  const ShopItemData& skins = GameManager::instance()->Progress.SkinsData();
  const std::int64_t frame = world_.time().frameCount();
  if (shopStep_ == ShopStep::Look) {
    // The mark shows with the menu; until then the tap to play cannot be taken either.
    if (!IsShown(*menu, "ShopNotification")) return false;
    shopStep_ = ShopStep::Open;
    shopDeadline_ = frame + kShopFrames;
  }
  if (shopStep_ != ShopStep::Close && frame > shopDeadline_) {
    engine::log::Warning("Autoplay: gave up shopping after " + std::to_string(kShopFrames) + " frames");
    shopStep_ = ShopStep::Close;
  }
  engine::GameObject& panel = shop->gameObject();
  switch (shopStep_) {
    case ShopStep::Open:
      if (shop->IsOpen()) {
        shopStep_ = ShopStep::Buy;
        ownedBefore_ = skins.UnlockedItems.size();
      } else {
        Tap(menu, "ShopButton");
      }
      break;
    case ShopStep::Buy:
      // The shop keeps the unlocks in the order they came: the new one is the last.
      if (skins.UnlockedItems.size() > ownedBefore_) {
        boughtSkin_ = skins.UnlockedItems.back();
        shopStep_ = ShopStep::Wear;
      } else {
        Tap(&panel, "OpenButton");
      }
      break;
    case ShopStep::Wear:
      if (skins.SelectedItem == boughtSkin_) {
        shopStep_ = ShopStep::Close;
      } else {
        Tap(&panel, "ShopItem" + std::to_string(boughtSkin_));
      }
      break;
    case ShopStep::Close:
      if (!shop->IsOpen()) {
        shopStep_ = ShopStep::Done;
        return false;
      }
      Tap(&panel, "CloseButton");
      break;
    default:
      break;
  }
  return true;
}

void Autoplay::OnEndScreen(bool won) {
  const double now = world_.time().realtimeSinceStartup();
  if (overSince_ < 0) {
    overSince_ = now;
    overWon_ = won;
    // A revive keeps the coins collected before it: the last screen's count is the level's.
    coins_ = LevelManager::instance()->CoinsThisLevel();
    const YardstickController* yardstick = YardstickController::instance();
    // Hundredths are all the labels show.
    if (record_.yardstick && yardstick)
      record_.multiplier = std::round(yardstick->GetYardstickMultiplier() * 100.0) / 100.0;
  }
  if (choice_ != Choice::None || now - overSince_ < kScreenSeconds) return;
  engine::GameObject* screen = PanelNamed(won ? "GameoverWin" : "GameoverLose");
  // A player who does not want to rate the game closes the prompt over the win screen first.
  if (Tap(screen, "CloseButton")) return;
  const bool rv = won || (revive_ && !record_.revived);
  if (rv && Tap(screen, "RvButton")) {
    choice_ = Choice::Rv;
  } else if (Tap(screen, "NoThanksButton")) {
    choice_ = Choice::NoThanks;
  }
}

void Autoplay::RecordRoulette() {
  if (!overWon_ || choice_ != Choice::Rv) return;
  engine::GameObject* screen = PanelNamed("GameoverWin");
  const WinGuiPanel* panel = screen ? screen->GetComponent<WinGuiPanel>() : nullptr;
  if (panel && panel->RvWatched()) record_.roulette = panel->Multiplier();
}

void Autoplay::DrawRoute() {
  const LevelManager& level = *LevelManager::instance();
  const LevelStageManager& stage = level.CurrentStage();
  // The soldiers wait in one point: the one holding them all.
  std::size_t from = 0;
  for (std::size_t i = 0; i < stage.PathPoints.size(); ++i)
    if (stage.PathPoints[i] && stage.PathPoints[i]->NumberOfUnitsInside() > 0) from = i;
  const StageData data = LoadStage(StagesFolder() / (stage.gameObject().name() + ".json"));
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

void Autoplay::Finish() {
  nlohmann::ordered_json line;
  line["level"] = record_.level;
  line["stages"] = record_.stages;
  line["routes"] = record_.routes;
  line["result"] = overWon_ ? "win" : "lose";
  line["coins"] = coins_;
  line["multiplier"] = record_.multiplier ? nlohmann::ordered_json(*record_.multiplier) : nlohmann::ordered_json(nullptr);
  line["largest_army"] = record_.largestArmy;
  line["seconds"] = std::round((world_.time().time() - record_.startTime) * 100.0) / 100.0;
  line["roulette"] = record_.roulette ? nlohmann::ordered_json(*record_.roulette) : nlohmann::ordered_json(nullptr);
  line["revived"] = record_.revived;
  line["skin"] = record_.skin ? nlohmann::ordered_json(*record_.skin) : nlohmann::ordered_json(nullptr);
  out_ << line.dump() << std::endl;
  if (overWon_) ++won_;
  inLevel_ = false;
  overSince_ = -1;
  choice_ = Choice::None;
  shopStep_ = ShopStep::Look;  // the menu marks the shop anew each time it shows
  if (++played_ >= levels_ && finished_) finished_();
}

}  // namespace tt
