/*
 * Lays out the screen for a failed level and hands its parts to LoseGuiPanel. The view gets a
 * backdrop first, then title, advice and the two buttons, at offsets from its centre; the panel
 * component comes last, since it needs the finished buttons. The revive button starts as an
 * ordinary UI button and is then given its grey state, a narrower label and the ad mark.
 */
#include "content/lose_screen.h"

#include "content/looks/ui_button_looks.h"
#include "content/panel_root.h"
#include "content/screen_parts.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/lose_gui_panel.h"

namespace tt {
namespace {

constexpr glm::vec4 kFailedRed{0.8f, 0.2f, 0.22f, 1};
constexpr glm::vec4 kReviveGreen{0.22f, 0.74f, 0.3f, 1};
constexpr glm::vec2 kReviveSize{860, 230};
constexpr float kAdMarkSize = 150;

// The ad mark: a play sign in a white disc at the face's left end, so the label reads as what
// the video buys.
void AddAdMark(engine::World& world, engine::GameObject& face) {
  engine::GameObject& mark = world.CreateGameObject("AdMark", &face.transform());
  // The disc starts 40 units in from the face's left edge: its centre is at -430 + 40 + 75 = -315,
  // so it spans -390 to -240.
  Place(mark, {0.5f, 0.5f}, {-kReviveSize.x / 2 + 40 + kAdMarkSize / 2, 0}, glm::vec2(kAdMarkSize));
  AddShape(mark, engine::UiSprite::Circle, glm::vec4(1));
  engine::GameObject& play = world.CreateGameObject("Play", &mark.transform());
  Place(play, {0.5f, 0.5f}, {6, 0}, glm::vec2(kAdMarkSize * 0.55f));
  AddShape(play, engine::UiSprite::ArrowRight, kReviveGreen * glm::vec4(0.8f, 0.8f, 0.8f, 1));
}

// The button's own label, moved right of the ad mark.
engine::Text& ReviveLabel(engine::GameObject& face) {
  engine::Text& label = *face.GetComponentInChildren<engine::Text>(true);
  engine::RectTransform& rect = *label.GetComponent<engine::RectTransform>();
  constexpr float kMarkSpan = kAdMarkSize + 60;
  // The label is stretched over the face, so a negative size delta narrows it: 860 - 230 = 630
  // units. Centred at 105 it runs from -210 to 420, clear of the disc that ends at -240 and 10
  // units short of the face's right edge.
  rect.SetAnchoredPosition({kMarkSpan / 2, 0});
  rect.SetSizeDelta({-kMarkSpan - 20, 0});
  return label;
}

}  // namespace

LoseGuiPanel& BuildLoseScreen(engine::World& world, engine::Transform& guiRoot) {
  const BuiltPanel built = BuildPanel(world, guiRoot, "GameoverLose", {.nameID = PanelNameID::GameoverLose});
  engine::GameObject& view = built.view;

  engine::GameObject& backdrop = world.CreateGameObject("Backdrop", &view.transform());
  backdrop.AddComponent<engine::RectTransform>().SetLayout(engine::kStretchLayout);
  backdrop.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});

  engine::GameObject& title = world.CreateGameObject("Title", &view.transform());
  // Heights count up from the centre: the title takes 305 to 535, the advice 135 to 295, the
  // revive button with its lip -137 to 105, and the no-thanks button begins at -260 and goes down.
  // A taller part must shift its neighbours.
  Place(title, {0.5f, 0.5f}, {0, 420}, {920, 230});
  AddRoundedPanel(title, kFailedRed, 70).SetRaycastTarget(false);
  AddLabel(world, title.transform(), "LEVEL FAILED", 110);

  engine::GameObject& advice = world.CreateGameObject("Advice", &view.transform());
  Place(advice, {0.5f, 0.5f}, {0, 215}, {960, 160});
  AddLabel(world, advice.transform(), "Watch a video to play the stage again\nwith more soldiers!", 52);

  engine::Button& revive = BuildUiButton(view, "RvButton", {0, -10}, "",
                                         {.size = kReviveSize, .fill = kReviveGreen, .ink = {1, 1, 1, 1}, .fontSize = 72});
  GreyWhenUnavailable(revive, kReviveGreen);
  engine::Text& reviveText = ReviveLabel(revive.gameObject());
  AddAdMark(world, revive.gameObject());

  engine::Button& noThanks = BuildUiButton(view, "NoThanksButton", {0, -330}, "NO THANKS",
                                           {.size = {560, 140}, .fill = {0.86f, 0.88f, 0.93f, 1},
                                            .ink = {0.15f, 0.17f, 0.25f, 1}, .fontSize = 58});

  // The panel registers at creation: its parts are set before its object wakes.
  engine::GameObject& root = built.panel.gameObject();
  root.SetActive(false);
  LoseGuiPanel& lose = root.AddComponent<LoseGuiPanel>();
  lose.RvButton = revive;
  lose.RvButtonText = reviveText;
  lose.NoThanksButton = noThanks;
  // The Button is on the face; its parent also holds the lip, so switching this view off hides the
  // whole button.
  lose.NoThanksButtonView = noThanks.transform().parent()->gameObject();
  root.SetActive(true);
  return lose;
}

}  // namespace tt
