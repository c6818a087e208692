/*
 * Plays the first level headless with the bot and notes where the finger went and where the named
 * elements lay. PlanFirstLevel steps the game, while a hook in each frame's Tweens phase follows
 * the game state, the pointer events and the elements still to be found, and fills in the plan.
 * The first game-over state ends the bot and starts the countdown that ends the run. The hook
 * works on the function's local variables, so it must not outlive the call.
 */
#include "app/autoplay/screen_plan.h"

#include <sstream>

#include "app/autoplay/headless_game.h"
#include "flow/game_manager.h"
#include "level/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "services/ads_manager.h"
#include "ui/gui_panel.h"
#include "ui/gui_system.h"

namespace tt {
namespace {

constexpr int kMostFrames = 60 * 60 * 5;  // five minutes of play is more than level 0 takes

// The first active object of this name at or below `at`, depth first.
engine::GameObject* FindActive(engine::Transform& at, std::string_view name) {
  engine::GameObject& object = at.gameObject();
  // An inactive object hides everything below it, so its children are not searched.
  if (!object.activeInHierarchy()) return nullptr;
  if (object.name() == name) return &object;
  for (int i = 0; i < at.childCount(); ++i)
    if (engine::GameObject* found = FindActive(at.GetChild(i), name)) return found;
  return nullptr;
}

// "Panel/Element" on screen now: a button's face, else the element's own rectangle.
std::optional<std::array<glm::vec2, 4>> CornersOf(const std::string& path) {
  // Only the first slash splits the path: "A/B/C" means an object named "B/C" under panel "A".
  const std::size_t slash = path.find('/');
  if (slash == std::string::npos || !GUISystem::instance()) return std::nullopt;
  const std::string_view panelName = std::string_view(path).substr(0, slash);
  for (const engine::Ref<GUIPanel>& panel : GUISystem::instance()->allGuiPanels) {
    if (!panel || panel->gameObject().name() != panelName) continue;
    engine::GameObject* element = FindActive(panel->transform(), std::string_view(path).substr(slash + 1));
    // Another panel of the same name may still show the element, so the search goes on.
    if (!element) continue;
    const engine::Button* button = element->GetComponentInChildren<engine::Button>();
    const engine::RectTransform* rect = button ? button->GetComponent<engine::RectTransform>()
                                               : element->GetComponent<engine::RectTransform>();
    if (rect) return rect->PixelCorners();
  }
  return std::nullopt;
}

bool IsOver(GameState state) { return state == GameState::GameOverWin || state == GameState::GameOverLose; }

}  // namespace

// Gives nothing both for an element that never showed and for one that was not asked for.
std::optional<ScreenSpot> ScreenPlan::Spot(const std::string& path) const {
  const auto found = spots.find(path);
  if (found == spots.end()) return std::nullopt;
  return found->second;
}

ScreenPlan PlanFirstLevel(const std::filesystem::path& resources, const std::filesystem::path& scratch,
                          glm::ivec2 windowSize, const std::vector<std::string>& elements, Autoplay::Strategy strategy,
                          double endScreenSeconds) {
  ScreenPlan plan;
  HeadlessGame game(resources, scratch, windowSize, false);
  engine::World& world = game.world();
  std::ostringstream reports;
  // An optional lets the hook end the bot in mid-run. It is declared after the game and the stream
  // it is given, so it is destroyed before them.
  std::optional<Autoplay> bot(std::in_place, world, 1, reports, nullptr, strategy);

  // Empty until a manager exists, and so unequal to any state: the first one seen also sets
  // stateSince.
  std::optional<GameState> state;
  double stateSince = 0;
  std::optional<double> over;
  std::vector<glm::vec2> gesture;
  bool gestureInPlay = false;
  bool gestureAtConsent = false;
  // After the frame's updates, when the frame's pointer events and screens are settled.
  const engine::HookId watch = world.hooks().Add(engine::FramePhase::Tweens, [&] {
    const double now = world.time().time();
    GameManager* manager = GameManager::instance();
    if (manager && manager->GameState() != state) {
      state = manager->GameState();
      stateSince = now;
      // Only the first end counts, so a later state change cannot overwrite the result or restart
      // the countdown.
      if (IsOver(*state) && !over) {
        over = now;
        plan.won = *state == GameState::GameOverWin;
        plan.coins = LevelManager::instance()->CoinsThisLevel();
        bot.reset();  // the end screen stays, as a person leaves it standing
      }
    }
    for (const engine::PointerEvent& event : world.system<engine::Input>().pointerEvents()) {
      if (event.action == engine::PointerAction::Down) {
        gesture = {event.position};
        const AdsManager* ads = AdsManager::instance();
        // Both flags are taken at the press and kept until the release, because the tap may itself
        // close the window or change the state by then.
        gestureAtConsent = ads && ads->IsGdprOpen();
        gestureInPlay = state == GameState::Gameplay;
        // Replaced at each press in play, as the route is at each release, so a redrawn route
        // brings its own time.
        if (gestureInPlay) plan.routeSecondsIntoPlay = now - stateSince;
      } else if (event.action == engine::PointerAction::Move && !gesture.empty()) {
        // The release adds no position of its own, so the last move is the route's end.
        gesture.push_back(event.position);
      } else if (event.action == engine::PointerAction::Up && !gesture.empty()) {
        if (gestureAtConsent) plan.agree = gesture.front();
        if (gestureInPlay) plan.route = gesture;  // a refused route is drawn again: the last one counts
        gesture.clear();
      }
    }
    for (const std::string& element : elements) {
      // An element found once is left alone, which keeps the time of its first showing: seen at
      // 12.5 s in a state begun at 10 s, it stays at 2.5.
      if (plan.spots.contains(element)) continue;
      if (const auto corners = CornersOf(element)) plan.spots[element] = {*corners, now - stateSince};
    }
  });
  // With the default of 5 seconds, a level over at 40 s runs on to the first frame at 45 s or
  // later.
  game.StepUntil([&] { return over && world.time().time() - *over >= endScreenSeconds; }, kMostFrames);
  // The hook refers to local variables, so it has to go before they do.
  world.hooks().Remove(watch);
  return plan;
}

}  // namespace tt
