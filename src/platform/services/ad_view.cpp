/*
 * Draws the playing ad by asking the network for its state once a frame instead of listening to
 * its events. The hook builds the canvas when it first finds an ad showing, refreshes it while the
 * ad lasts and destroys it once none shows. All timing comes from the network; the view keeps only
 * references to its objects and the last whole second drawn. The close button just calls the
 * network, and the canvas goes when the hook next finds no ad.
 */
#include "platform/services/ad_view.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/world.h"
#include "platform/services/ad_network.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine {
namespace {

constexpr glm::vec4 kBackdrop{0.05f, 0.06f, 0.11f, 1};
constexpr glm::vec4 kTitle{1, 1, 1, 1};
constexpr glm::vec4 kSubtitle{0.62f, 0.66f, 0.75f, 1};
constexpr glm::vec4 kRing{0.18f, 0.2f, 0.28f, 1};
constexpr glm::vec4 kProgress{1, 0.78f, 0.2f, 1};
// Dim while closing skips the reward, bright once it pays.
constexpr glm::vec4 kCloseSkips{0.45f, 0.47f, 0.55f, 1};
constexpr glm::vec4 kClosePays{1, 1, 1, 1};
constexpr glm::vec4 kCloseMark{0.05f, 0.06f, 0.11f, 1};

constexpr const char* kWatchHint = "Watch to the end to earn your reward";
constexpr const char* kEarnedHint = "Reward earned!\nClose the ad to collect it";

// Canvas units; the layout is centred so it fits a landscape window as well.
constexpr float kRingSize = 400;

// Returns the rect so that callers can move its anchors or add a component to its object.
RectTransform& Element(World& world, const char* name, Transform& parent, glm::vec2 position, glm::vec2 size) {
  RectTransform& rect = world.CreateGameObject(name, &parent).AddComponent<RectTransform>();
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

Text& Label(World& world, const char* name, Transform& parent, glm::vec2 position, float height, glm::vec4 color) {
  // The box is 2.6 times the font size, which leaves room for two lines: the hint at 48 gets 124.8
  // units for the two-line earned text.
  Text& text = Element(world, name, parent, position, {1000, height * 2.6f}).gameObject().AddComponent<Text>();
  text.SetFontSize(height);
  text.SetColor(color);
  text.SetAlignment(TextAnchor::MiddleCenter);
  // A tap on the close mark must reach the button's disc beneath it.
  text.SetRaycastTarget(false);
  return text;
}

}  // namespace

AdView::AdView(World& world, AdNetwork& network) : world_(world), network_(network) {
  hook_ = world_.hooks().Add(FramePhase::AfterUpdates, [this] { OnFrame(); });
}

AdView::~AdView() {
  // The hook's lambda holds this view's address, so it must not run once the view is gone.
  world_.hooks().Remove(hook_);
  // Its button calls the network, which may go with this view.
  if (GameObject* root = root_.Get()) world_.DestroyImmediate(*root);
}

// If one ad closes and another shows between two calls, the root is still there, so the same
// objects carry on with the new countdown.
void AdView::OnFrame() {
  const bool showing = network_.IsShowing();
  if (showing && !root_) Build();
  if (showing) {
    Refresh();
  } else if (GameObject* root = root_.Get()) {
    world_.Destroy(*root);
    // Dropping the reference makes the next ad build a new root, even if the old one is still
    // waiting to be destroyed.
    root_.Reset();
  }
}

void AdView::Build() {
  GameObject& root = world_.CreateGameObject("AdView");
  // A scene change during the ad must not take its canvas away.
  world_.DontDestroyOnLoad(root);
  root.AddComponent<Canvas>().SetSortingOrder(std::numeric_limits<int>::max());
  Transform& parent = root.transform();

  RectTransform& backdrop = Element(world_, "Backdrop", parent, {0, 0}, {0, 0});
  // With the anchors on opposite corners, the zero size delta makes the backdrop exactly as large
  // as the canvas.
  backdrop.SetAnchors({0, 0}, {1, 1});
  backdrop.gameObject().AddComponent<Image>().SetColor(kBackdrop);  // takes every tap meant for the game

  Label(world_, "Title", parent, {0, 440}, 96, kTitle).SetText("Test Ad");
  Label(world_, "Network", parent, {0, 330}, 44, kSubtitle).SetText("TestNetwork rewarded video");

  Image& ring = Element(world_, "Ring", parent, {0, 0}, {kRingSize, kRingSize}).gameObject().AddComponent<Image>();
  ring.SetSprite(UiSprite::Circle);
  ring.SetColor(kRing);
  ring.SetRaycastTarget(false);
  Image& progress = Element(world_, "Progress", parent, {0, 0}, {kRingSize, kRingSize}).gameObject().AddComponent<Image>();
  progress.SetSprite(UiSprite::Circle);
  progress.SetColor(kProgress);
  progress.SetFillMethod(FillMethod::Radial360);
  progress.SetFillOrigin(FillOrigin::Top);
  progress.SetFillAmount(0);
  progress.SetRaycastTarget(false);
  // Covers the middle of the two discs in the backdrop's colour, which leaves a band (400 - 340) /
  // 2 = 30 units wide. It has to come after them to lie on top.
  Image& hole = Element(world_, "Hole", parent, {0, 0}, {kRingSize - 60, kRingSize - 60}).gameObject().AddComponent<Image>();
  hole.SetSprite(UiSprite::Circle);
  hole.SetColor(kBackdrop);
  hole.SetRaycastTarget(false);
  Text& count = Label(world_, "Count", parent, {0, 0}, 150, kTitle);
  Text& hint = Label(world_, "Hint", parent, {0, -320}, 48, kSubtitle);

  RectTransform& closeRect = Element(world_, "Close", parent, {-120, -120}, {140, 140});
  // Anchored to the top right corner, so the offset of -120, -120 runs inwards from it.
  closeRect.SetAnchors({1, 1}, {1, 1});
  Image& disc = closeRect.gameObject().AddComponent<Image>();
  disc.SetSprite(UiSprite::Circle);
  closeRect.gameObject().AddComponent<Button>().onClick().AddListener([this] { network_.Close(); });
  Label(world_, "Mark", closeRect.transform(), {0, 4}, 90, kCloseMark).SetText("\u00d7");

  root_ = root;
  progress_ = progress;
  closeDisc_ = disc;
  count_ = count;
  hint_ = hint;
  // No countdown shows -1, so the first Refresh sets the texts and the disc colour whatever second
  // the ad starts at.
  shownSeconds_ = -1;
}

void AdView::Refresh() {
  const double remaining = network_.CountdownRemaining();
  const double length = network_.adSeconds();
  // With 0.75 s left of 3 s the ring is 1 - 0.25 = 0.75 full. A zero-length ad shows a full ring
  // instead of dividing by zero.
  progress_->SetFillAmount(length > 0 ? static_cast<float>(1 - remaining / length) : 1);
  // Rounding up shows 3 for 2.1 s and 1 for 0.2 s, so 0 appears only when no time is left and
  // closing pays.
  const int seconds = static_cast<int>(std::ceil(remaining));
  // The ring moves every frame, but the texts and the disc colour change only with the whole
  // second.
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  const bool earned = seconds == 0;
  count_->SetText(earned ? "\u2713" : std::to_string(seconds));
  hint_->SetText(earned ? kEarnedHint : kWatchHint);
  closeDisc_->SetColor(earned ? kClosePays : kCloseSkips);
}

}  // namespace engine
