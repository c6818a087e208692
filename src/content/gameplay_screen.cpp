#include "content/gameplay_screen.h"

#include <string>

#include "content/looks/ui_button_looks.h"
#include "content/panel_root.h"
#include "content/screen_parts.h"
#include "content/ui_coin_template.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/gameplay_menu_panel.h"
#include "ui/press_release_events.h"
#include "ui/world_to_ui_panel.h"

namespace tt {
namespace {

// Sizes and places in canvas units of the 1080 x 1920 reference.
constexpr int kStageMarkers = 4;  // up to three stages and a boss stage
constexpr float kMarkerSpacing = 110;
constexpr float kMarkerSize = 64;
constexpr float kBossMarkerSize = 100;
constexpr float kLevelBadgeSize = 120;
constexpr float kRoundButton = 160;
// The power badges: the player's hangs under the army, in front of its front row, over the road
// it has walked; the enemies' stands over their group above the base's banners, between the two
// poles. Neither covers a figure, a banner or the labels of the gates ahead.
constexpr glm::vec2 kBadgeSize{190, 110};
constexpr float kBadgeGap = 16;  // canvas units between the badge and its point
constexpr glm::vec3 kUnderArmy{0, 0, -1.2f};  // world units, towards the camera
constexpr glm::vec3 kOverEnemies{0, 2.4f, 0};  // world units, a little over the banners' tops
constexpr float kRowTop = 20;
constexpr float kRowHeight = kLevelBadgeSize + 20;

constexpr glm::vec4 kPlayerBadge{0.16f, 0.45f, 0.95f, 0.95f};
constexpr glm::vec4 kEnemyBadge{0.9f, 0.2f, 0.2f, 0.95f};
constexpr glm::vec4 kLevelBadge{0.98f, 0.75f, 0.15f, 1};

// A rounded badge with a big number, under (`below`) or over the point it follows, centred on it.
engine::Text& BuildPowerLabel(engine::World& world, engine::Transform& area, const char* name, glm::vec4 fill,
                              glm::vec3 worldOffset, bool below, engine::Ref<WorldToUIPanel>& follower, engine::Ref<BadgePunch>& punch) {
  engine::GameObject& label = world.CreateGameObject(name, &area);
  label.AddComponent<engine::RectTransform>().SetLayout(engine::kStretchLayout);
  engine::GameObject& badgeAnchor = world.CreateGameObject("UiPanel", &label.transform());
  engine::RectTransform& anchorRect = badgeAnchor.AddComponent<engine::RectTransform>();
  anchorRect.SetPivot({0.5f, below ? 1.0f : 0.0f});
  anchorRect.SetSizeDelta({kBadgeSize.x, kBadgeSize.y + kBadgeGap});
  engine::GameObject& badge = world.CreateGameObject("Badge", &badgeAnchor.transform());
  Place(badge, {0.5f, below ? 0.0f : 1.0f}, {0, 0}, kBadgeSize);
  AddRoundedPanel(badge, fill, kBadgeSize.y * 0.5f).SetRaycastTarget(false);
  engine::Text& text = AddLabel(world, badge.transform(), "", 84);
  punch = badge.AddComponent<BadgePunch>();
  WorldToUIPanel& panel = label.AddComponent<WorldToUIPanel>();
  panel.UiPanel = anchorRect;
  panel.WorldOffset = worldOffset;
  panel.KeepInside = true;
  badgeAnchor.SetActive(false);
  follower = panel;
  return text;
}

engine::Text& BuildLevelBadge(engine::World& world, engine::Transform& row, const char* name, float x) {
  engine::GameObject& badge = world.CreateGameObject(name, &row);
  Place(badge, {0.5f, 0.5f}, {x, 0}, {kLevelBadgeSize, kLevelBadgeSize});
  engine::Image& circle = badge.AddComponent<engine::Image>();
  circle.SetSprite(engine::UiSprite::Circle);
  circle.SetColor(kLevelBadge);
  circle.SetRaycastTarget(false);
  engine::Text& text = AddLabel(world, badge.transform(), "", 60);
  text.SetColor({0.25f, 0.15f, 0, 1});
  return text;
}

void BuildProgressRow(engine::World& world, engine::Transform& view, GameplayMenuPanel& hud) {
  engine::GameObject& row = world.CreateGameObject("ProgressPanel", &view);
  const float inner = kMarkerSpacing * (kStageMarkers - 1);
  const float half = inner * 0.5f + kMarkerSpacing * 0.5f + kLevelBadgeSize * 0.5f;
  Place(row, {0.5f, 1}, {0, -kRowTop}, {2 * half + kLevelBadgeSize, kRowHeight});
  AddRoundedPanel(row, kScreenDark, 70).SetRaycastTarget(false);
  hud.CurrentLevelText = BuildLevelBadge(world, row.transform(), "CurrentLevel", -half);
  hud.NextLevelText = BuildLevelBadge(world, row.transform(), "NextLevel", half);

  for (int i = 0; i < kStageMarkers; ++i) {
    engine::GameObject& marker = world.CreateGameObject("Stage" + std::to_string(i + 1), &row.transform());
    Place(marker, {0.5f, 0.5f}, {(static_cast<float>(i) - 0.5f * (kStageMarkers - 1)) * kMarkerSpacing, 0},
          {kMarkerSize, kMarkerSize});
    engine::Image& image = marker.AddComponent<engine::Image>();
    image.SetSprite(engine::UiSprite::Circle);
    image.SetRaycastTarget(false);
    marker.SetActive(false);
    hud.Stages.emplace_back(image);
  }
  // A star, larger than the stage dots, in the place of the boss stage's dot.
  engine::GameObject& boss = world.CreateGameObject("BossStage", &row.transform());
  Place(boss, {0.5f, 0.5f}, {0, 0}, {kBossMarkerSize, kBossMarkerSize});
  engine::Image& star = boss.AddComponent<engine::Image>();
  star.SetSprite(engine::UiSprite::Star);
  star.SetRaycastTarget(false);
  boss.SetActive(false);
  hud.BossStage = star;
  hud.StageSpacing = kMarkerSpacing;
  hud.StageWaitingColor = {0.55f, 0.58f, 0.66f, 1};
  hud.StageActiveColor = {1, 1, 1, 1};
  hud.StageDoneColor = {0.3f, 0.85f, 0.35f, 1};
}

engine::Button& BuildRoundButton(engine::GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 offset,
                                 const char* label, glm::vec4 fill) {
  engine::GameObject& slot = parent.world().CreateGameObject(std::string(name) + "Slot", &parent.transform());
  Place(slot, anchor, offset, {kRoundButton, kRoundButton});
  return BuildUiButton(slot, name, {0, 0}, label,
                       {.size = {kRoundButton, kRoundButton}, .fill = fill, .ink = {1, 1, 1, 1}, .fontSize = 84});
}

void BuildButtons(engine::World& world, engine::GameObject& view, GameplayMenuPanel& hud) {
  const float top = -(kRowTop + kRowHeight + 30);
  hud.HomeButton = BuildRoundButton(view, "HomeButton", {0, 1}, {40, top}, "\u2302", {0.2f, 0.6f, 0.95f, 1});
  hud.RestartButton =
      BuildRoundButton(view, "RestartButton", {0, 1}, {40 + kRoundButton + 30, top}, "\u21BB", {0.95f, 0.6f, 0.15f, 1});
  engine::Button& skip = BuildRoundButton(view, "SkipButton", {1, 1}, {-40, top}, "", {0.55f, 0.3f, 0.9f, 1});
  hud.SkipButton = skip;
  engine::GameObject& face = skip.gameObject();
  // White parts: the panel tints them grey once skipping is over for this level.
  engine::GameObject& arrow = world.CreateGameObject("Arrow", &face.transform());
  Place(arrow, {0.5f, 0.5f}, {0, 8}, {90, 90});
  engine::Image& arrowImage = arrow.AddComponent<engine::Image>();
  arrowImage.SetSprite(engine::UiSprite::ArrowRight);
  arrowImage.SetRaycastTarget(false);
  engine::GameObject& badge = world.CreateGameObject("AdBadge", &face.transform());
  Place(badge, {1, 1}, {20, 20}, {90, 56});
  AddRoundedPanel(badge, {0.95f, 0.2f, 0.3f, 1}, 28).SetRaycastTarget(false);
  AddLabel(world, badge.transform(), "AD", 40);
  engine::Text& caption = AddLabel(world, face.transform(), "SKIP", 34);
  caption.gameObject().GetComponent<engine::RectTransform>()->SetLayout(
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 14}, {0, 40}});
  hud.SkipButtonGraphics = {arrowImage, caption};
  hud.InactiveColor = {0.55f, 0.55f, 0.55f, 0.8f};
}

void BuildConfirmation(engine::World& world, engine::Transform& view, GameplayMenuPanel& hud) {
  engine::GameObject& panel = world.CreateGameObject("ConfirmationPanel", &view);
  panel.AddComponent<engine::RectTransform>().SetLayout(engine::kStretchLayout);
  // Dims the level and takes its taps while the question is open.
  panel.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.55f});
  engine::GameObject& window = world.CreateGameObject("Window", &panel.transform());
  Place(window, {0.5f, 0.5f}, {0, 0}, {860, 560});
  AddRoundedPanel(window, {0.14f, 0.17f, 0.3f, 0.96f}, 64);
  engine::GameObject& question = world.CreateGameObject("Question", &window.transform());
  Place(question, {0.5f, 1}, {0, -60}, {760, 200});
  AddLabel(world, question.transform(), "Leave the level?", 76);
  const UiButtonLook answer{.size = {340, 150}, .fill = {1, 1, 1, 1}, .ink = {1, 1, 1, 1}, .fontSize = 68};
  UiButtonLook yes = answer;
  yes.fill = {0.85f, 0.3f, 0.25f, 1};
  UiButtonLook no = answer;
  no.fill = {0.2f, 0.72f, 0.34f, 1};
  hud.ConfirmationYesButton = BuildUiButton(window, "ConfirmationYesButton", {-200, -120}, "YES", yes);
  hud.ConfirmationNoButton = BuildUiButton(window, "ConfirmationNoButton", {200, -120}, "NO", no);
  panel.SetActive(false);
  hud.ConfirmationPanel = panel;
}

void BuildSpeedUp(engine::World& world, engine::GameObject& view, GameplayMenuPanel& hud) {
  engine::GameObject& panel = world.CreateGameObject("SpeedUpPanel", &view.transform());
  Place(panel, {1, 0}, {-40, 60}, {kRoundButton, kRoundButton});
  engine::Button& button =
      BuildUiButton(panel, "SpeedUpButton", {0, 0}, "x2",
                    {.size = {kRoundButton, kRoundButton}, .fill = {0.2f, 0.6f, 0.95f, 1}, .ink = {1, 1, 1, 1}});
  hud.SpeedUpButton = button.gameObject().AddComponent<PressReleaseEvents>();
  panel.SetActive(false);
  hud.SpeedUpPanel = panel;
}

void BuildPerfectBanner(engine::World& world, engine::Transform& view, GameplayMenuPanel& hud) {
  engine::GameObject& panel = world.CreateGameObject("PerfectPanel", &view);
  // Under the buttons: clear of every control in portrait and landscape windows alike.
  Place(panel, {0.5f, 1}, {0, -(kRowTop + kRowHeight + 30 + kRoundButton + 50)}, {860, 190});
  // A dark pill keeps the gold text readable on the light ground; the text itself pops in.
  AddRoundedPanel(panel, kScreenDark, 95).SetRaycastTarget(false);
  engine::Text& text = AddLabel(world, panel.transform(), "", 116);
  text.SetColor({1, 0.86f, 0.2f, 1});
  panel.SetActive(false);
  hud.PerfectPanel = panel;
  hud.PerfectText = text;
}

}  // namespace

GameplayMenuPanel& BuildGameplayScreen(engine::World& world, engine::Transform& guiRoot) {
  const BuiltPanel built = BuildPanel(world, guiRoot, "Gameplay", {.nameID = PanelNameID::Gameplay});
  engine::GameObject& root = built.panel.gameObject();
  engine::GameObject& view = built.view;
  // The content wires its buttons and listeners when it wakes, after its parts are set; it sits
  // on the always-active root, so it follows the game while the screen is hidden.
  root.SetActive(false);
  GameplayMenuPanel& hud = root.AddComponent<GameplayMenuPanel>();

  // Drawn first, so every control lies above the badges; kept below the progress row.
  engine::GameObject& labels = world.CreateGameObject("PowerLabels", &view.transform());
  labels.AddComponent<engine::RectTransform>().SetLayout(
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -0.5f * (kRowTop + kRowHeight)}, {0, -(kRowTop + kRowHeight)}});
  hud.PlayerPowerTxt =
      BuildPowerLabel(world, labels.transform(), "PlayerPowerPanel", kPlayerBadge, kUnderArmy, true, hud.PlayerPowerPanel, hud.PlayerPowerPunch);
  hud.EnemyPowerTxt =
      BuildPowerLabel(world, labels.transform(), "EnemyPowerPanel", kEnemyBadge, kOverEnemies, false, hud.EnemyPowerPanel, hud.EnemyPowerPunch);
  BuildProgressRow(world, view.transform(), hud);
  BuildButtons(world, view, hud);
  BuildSpeedUp(world, view, hud);
  BuildPerfectBanner(world, view.transform(), hud);

  // The balance sits 150 pixels in from the top-right corner at the reference size; coins are
  // placed from the holder exactly wherever it is.
  engine::GameObject& coins = world.CreateGameObject("CoinsHolderPanel", &view.transform());
  Place(coins, {1, 1}, {-150, -150}, {0, 0});
  hud.CoinsHolderPanel = *coins.GetComponent<engine::RectTransform>();
  hud.UICoinTemplate = UICoinTemplate();

  BuildConfirmation(world, view.transform(), hud);
  root.SetActive(true);
  return hud;
}

}  // namespace tt
