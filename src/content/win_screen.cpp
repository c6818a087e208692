#include "content/win_screen.h"

#include <array>
#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "content/looks/mesh_part.h"
#include "content/looks/ui_button_looks.h"
#include "content/panel_root.h"
#include "content/rate_us_window.h"
#include "content/screen_parts.h"
#include "content/ui_coin_template.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/rotation.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/rate_me.h"
#include "ui/scale_to_fit.h"
#include "ui/win_gui_panel.h"

namespace tt {
namespace {

// One sector of the roulette: arrow angles in degrees (0 points up, positive turns left), as
// the panel reads them.
struct SectorLook {
  int multiplier;
  float from;
  float to;
  glm::vec4 fill;
};

constexpr glm::vec4 kBlue = Rgb(60, 130, 230);
constexpr glm::vec4 kGreen = Rgb(70, 185, 90);
constexpr glm::vec4 kOrange = Rgb(245, 150, 40);
constexpr glm::vec4 kRed = Rgb(225, 60, 75);
constexpr glm::vec4 kGold = Rgb(255, 215, 60);
constexpr glm::vec4 kClaimGreen = Rgb(60, 190, 80);

// The middle is narrow: the best multiplier is the hardest to stop on.
constexpr std::array<SectorLook, 7> kSectors{{
    {2, -90, -50, kBlue},
    {3, -50, -30, kGreen},
    {4, -30, -10, kOrange},
    {5, -10, 10, kRed},
    {4, 10, 30, kOrange},
    {3, 30, 50, kGreen},
    {2, 50, 90, kBlue},
}};

// Canvas units: the disc's radius and where the labels sit on it.
constexpr float kRadius = 420;
constexpr float kLabelRadius = 335;
// The arrow reaches into the outer sectors without touching the disc's flat edge; a swing
// from one side to the other takes about a second.
constexpr float kMaxAngle = 75;
constexpr float kArrowSpeed = 150;
// The title, the roulette and the buttons, in canvas units.
constexpr glm::vec2 kContentSize{1080, 1400};

// A share of a disc from `from` to `to` degrees, turning left from straight up.
void AddSector(engine::Transform& hub, glm::vec2 size, float from, float to, glm::vec4 color) {
  engine::GameObject& sector = AddPart(hub, "Sector", {0, 0}, size);
  engine::Image& image = AddShape(sector, engine::UiSprite::Circle, color);
  image.SetFillMethod(engine::FillMethod::Radial360);
  image.SetFillOrigin(engine::FillOrigin::Top);
  image.SetFillClockwise(false);
  image.SetFillAmount((to - from) / 360);
  sector.transform().SetLocalRotation(engine::Euler(0, 0, from));
}

engine::Text& AddSectorLabel(engine::World& world, engine::Transform& hub, const SectorLook& look) {
  const float middle = glm::radians((look.from + look.to) * 0.5f);
  const glm::vec2 at = glm::vec2(-std::sin(middle), std::cos(middle)) * kLabelRadius;
  engine::GameObject& label = AddPart(hub, "Label", at, {170, 110});
  engine::Text& text = AddLabel(world, label.transform(), "x" + std::to_string(look.multiplier), 66);
  text.SetColor({1, 1, 1, 0.85f});
  return text;
}

// The half disc stands on its hub, the arrow's pivot.
void BuildRoulette(engine::World& world, engine::Transform& parent, WinGuiPanel& panel) {
  engine::GameObject& hub = AddPart(parent, "Roulette", {0, 40}, {0, 0});
  AddSector(hub.transform(), glm::vec2(kRadius * 2 + 40), -90, 90, Rgb(30, 36, 70));
  for (const SectorLook& look : kSectors)
    AddSector(hub.transform(), glm::vec2(kRadius * 2), look.from, look.to, look.fill);
  for (const SectorLook& look : kSectors)
    panel.Multipliers.push_back({look.multiplier, {look.from, look.to}, AddSectorLabel(world, hub.transform(), look)});

  engine::GameObject& arrow = AddPart(hub.transform(), "Arrow", {0, 0}, {0, 0});
  AddShape(AddPart(arrow.transform(), "Needle", {0, 120}, {26, 240}), engine::UiSprite::RoundedPanel,
             {1, 1, 1, 1})
      .SetCornerRadius(13);
  AddShape(AddPart(arrow.transform(), "Tip", {0, 240}, {100, 100}), engine::UiSprite::ArrowUp, {1, 1, 1, 1});
  AddShape(AddPart(hub.transform(), "Hub", {0, 0}, {110, 110}), engine::UiSprite::Circle, Rgb(30, 36, 70));
  panel.Arrow = arrow;
  panel.MaxAngle = kMaxAngle;
  panel.ArrowSpeed = kArrowSpeed;
  panel.MultiplierActiveColor = kGold;
  panel.MultiplierInactiveColor = {1, 1, 1, 0.85f};
}

engine::Text& ButtonLabel(engine::Button& button) {
  engine::Text* label = button.gameObject().GetComponentInChildren<engine::Text>(true);
  label->SetRichText(true);
  return *label;
}

// The claim button with its mark of a rewarded ad: a play sign in a badge at its left.
engine::Button& BuildClaimButton(engine::GameObject& parent) {
  // Named for the sector under the arrow at rest, so a first win with no ad ready reads true.
  engine::Button& button = BuildUiButton(parent, "RvButton", {0, -260}, "CLAIM 5X",
                                         {.size = {760, 190}, .fill = kClaimGreen, .ink = {1, 1, 1, 1}, .fontSize = 84});
  GreyWhenUnavailable(button, kClaimGreen);
  engine::GameObject& badge = AddPart(button.transform(), "AdMark", {-290, 0}, {120, 90});
  AddShape(badge, engine::UiSprite::RoundedPanel, {1, 1, 1, 0.95f}).SetCornerRadius(24);
  AddShape(AddPart(badge.transform(), "Play", {4, 0}, {60, 60}), engine::UiSprite::ArrowRight, kClaimGreen);
  return button;
}

}  // namespace

WinGuiPanel& BuildWinScreen(engine::World& world, engine::Transform& guiRoot) {
  const BuiltPanel built = BuildPanel(world, guiRoot, "GameoverWin", {.nameID = PanelNameID::GameoverWin});
  engine::GameObject& root = built.panel.gameObject();
  engine::GameObject& view = built.view;
  // The panel wires its buttons when it wakes, after its parts are set.
  root.SetActive(false);
  WinGuiPanel& panel = root.AddComponent<WinGuiPanel>();

  engine::GameObject& shade = world.CreateGameObject("Shade", &view.transform());
  shade.AddComponent<engine::RectTransform>().SetLayout(engine::kStretchLayout);
  shade.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});

  // Laid out for a phone held upright; a short window shrinks it whole.
  engine::GameObject& content = AddPart(view.transform(), "Content", {0, 0}, kContentSize);
  content.AddComponent<ScaleToFit>();

  engine::GameObject& title = world.CreateGameObject("Title", &content.transform());
  Place(title, {0.5f, 1}, {0, -40}, {1000, 170});
  AddLabel(world, title.transform(), "LEVEL COMPLETE!", 84).SetColor(kGold);

  BuildRoulette(world, content.transform(), panel);

  engine::GameObject& coins = AddPart(content.transform(), "Coins", {0, -80}, {800, 130});
  engine::Text& coinsText = AddLabel(world, coins.transform(), "", 96);
  coinsText.SetRichText(true);

  engine::Button& claim = BuildClaimButton(content);
  engine::Button& noThanks = BuildUiButton(content, "NoThanksButton", {0, -510}, "No, thanks",
                                           {.size = {560, 170}, .fill = kScreenDark, .ink = {1, 1, 1, 0.9f}, .fontSize = 56});

  BuildCoinCounter(world, view.transform());
  engine::GameObject& holder = world.CreateGameObject("CoinsHolder", &view.transform());
  engine::RectTransform& holderRect = holder.AddComponent<engine::RectTransform>();
  holderRect.SetLayout(engine::kStretchLayout);

  panel.RateBox = BuildRateUsWindow(world, view.transform());
  panel.RvButton = claim;
  panel.MultiplierText = ButtonLabel(claim);
  panel.MultipliedCoinsText = coinsText;
  panel.NoThanksButton = noThanks;
  panel.NoThanksCoinsText = ButtonLabel(noThanks);
  panel.CoinsHolderPanel = holderRect;
  panel.CoinTemplate = UICoinTemplate();
  root.SetActive(true);
  return panel;
}

}  // namespace tt
