/*
 * Builds the skin shop: a root with a canvas group, one full-size tab, and on it a fixed-size
 * content area that scales as a whole. The configured items of the group's type become pages of
 * cells, one page per tier, and the page dots are then made from the list of pages. Drawing order
 * follows creation order, so the side covers come after the pages they hide. The ShopItemGroup
 * collects references to the parts along the way, and the root is activated only once both it and
 * the ShopPanel are filled in.
 */
#include "content/shop_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/looks/ui_button_looks.h"
#include "content/screen_parts.h"
#include "content/ui_coin_template.h"
#include "foundation/assets_configuration.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/scale_to_fit.h"
#include "ui/shop_item_group.h"
#include "ui/shop_panel.h"

namespace tt {
namespace {

// Canvas units of the 1080 x 1920 reference; y from the content's middle, upwards.
constexpr glm::vec2 kContentSize{1080, 1920};
constexpr float kCell = 236;
// Leaves 262 - 236 = 26 units between cells. Three cells take 236 + 2 * 262 = 760 units, which
// fits both the width and the height of the grid.
constexpr float kCellStep = 262;
// The position formula in BuildPages subtracts 1 to centre the columns, which is right only for
// three; change both together.
constexpr int kColumns = 3;
// The grid reaches from -110 + 400 = 290 down to -510, just under the progress bar, whose lower
// edge is at 305.
constexpr float kGridY = -110;
constexpr glm::vec2 kGridSize{1080, 800};
constexpr glm::vec4 kBackdrop{0.1f, 0.13f, 0.25f, 1};
constexpr glm::vec4 kCellFace{0.93f, 0.95f, 1, 1};
constexpr glm::vec4 kLockedShade{0.16f, 0.18f, 0.3f, 1};
constexpr glm::vec4 kSelectedGreen{0.3f, 0.9f, 0.35f, 1};
constexpr glm::vec4 kBuyGreen{0.3f, 0.78f, 0.3f, 1};
constexpr glm::vec4 kAdBlue{0.25f, 0.55f, 0.95f, 1};
constexpr glm::vec4 kGold{1, 0.8f, 0.2f, 1};
constexpr glm::vec4 kArrowFace{1, 1, 1, 0.9f};
constexpr glm::vec4 kDotOff{1, 1, 1, 0.25f};

// Finds the text under a button and turns rich text on for it. The button must have one, as the
// result is dereferenced. Calling it again for the same button gives the same label.
engine::Text& ButtonLabel(engine::Button& button) {
  engine::Text* label = button.gameObject().GetComponentInChildren<engine::Text>(true);
  label->SetRichText(true);
  return *label;
}

// The padlock on a locked cell: a ring over a body with a keyhole.
void AddPadlock(engine::GameObject& locked) {
  engine::Transform& at = locked.transform();
  AddShape(AddPart(at, "Shackle", {0, 28}, {100, 100}), engine::UiSprite::Circle, {0.75f, 0.78f, 0.88f, 1});
  // The holes are not cut out: they are discs in the locked cell's own colour, so they look open
  // only against that shade.
  AddShape(AddPart(at, "ShackleHole", {0, 28}, {60, 60}), engine::UiSprite::Circle, kLockedShade);
  // Must come after the ring: the body's top is at 20 and the ring reaches down to -22, so the
  // body covers the ring's lower part and leaves an arch.
  engine::Image& body = AddShape(AddPart(at, "Body", {0, -30}, {130, 100}), engine::UiSprite::RoundedPanel, {0.75f, 0.78f, 0.88f, 1});
  body.SetCornerRadius(18);
  AddShape(AddPart(at, "Keyhole", {0, -26}, {26, 26}), engine::UiSprite::Circle, kLockedShade);
}

// Four bars round the cell's edge.
void AddSelectedFrame(engine::GameObject& frame) {
  constexpr float kThick = 14;
  engine::Transform& at = frame.transform();
  // Each bar is moved inwards by half its thickness, so its outer edge meets the cell's: 118 - 7 =
  // 111 for the centre, 118 for the edge. The bars overlap at the corners, which does not show
  // because the colour is opaque.
  AddShape(AddPart(at, "Top", {0, kCell / 2 - kThick / 2}, {kCell, kThick}), engine::UiSprite::None, kSelectedGreen);
  AddShape(AddPart(at, "Bottom", {0, -kCell / 2 + kThick / 2}, {kCell, kThick}), engine::UiSprite::None, kSelectedGreen);
  AddShape(AddPart(at, "Left", {-kCell / 2 + kThick / 2, 0}, {kThick, kCell}), engine::UiSprite::None, kSelectedGreen);
  AddShape(AddPart(at, "Right", {kCell / 2 - kThick / 2, 0}, {kThick, kCell}), engine::UiSprite::None, kSelectedGreen);
}

// Stacks three layers of the cell's size on the button's face: the icon, the locked cover and, on
// top, the selection frame. All three are left active here; the ShopItemButton gets them by
// reference to switch between.
ShopItemButton& BuildCell(engine::GameObject& page, const std::string& name, glm::vec2 position) {
  engine::Button& button = BuildUiButton(page, name, position, "", {.size = glm::vec2(kCell), .fill = kCellFace});
  engine::GameObject& face = button.gameObject();
  engine::GameObject& unlocked = AddPart(face.transform(), "Unlocked", {0, 0}, glm::vec2(kCell));
  engine::GameObject& icon = AddPart(unlocked.transform(), "Icon", {0, 0}, glm::vec2(kCell * 0.7f));
  engine::Image& iconImage = AddShape(icon, engine::UiSprite::Circle, {1, 1, 1, 1});
  engine::GameObject& locked = AddPart(face.transform(), "Locked", {0, 0}, glm::vec2(kCell));
  AddRoundedPanel(locked, kLockedShade, 40).SetRaycastTarget(false);
  AddPadlock(locked);
  engine::GameObject& selected = AddPart(face.transform(), "Selected", {0, 0}, glm::vec2(kCell));
  AddSelectedFrame(selected);

  // The component sits on the button's parent object, not on the face that holds the layers.
  ShopItemButton& cell = button.transform().parent()->gameObject().AddComponent<ShopItemButton>();
  cell.UnlockedGO = unlocked;
  cell.LockedGO = locked;
  cell.Icon = iconImage;
  cell.Button = button;
  cell.SelectedFeedback = selected;
  return cell;
}

// One page per tier, each a grid of its skins' cells named after the skin that fills them.
void BuildPages(engine::Transform& grids, ShopItemGroup& group) {
  // Pointers into the configuration's list, so that sorting does not copy or reorder the items
  // themselves. They are used only within this function.
  std::vector<const ShopItemSO*> items;
  for (const ShopItemSO& item : AssetsConfiguration::instance().AllShopItems)
    if (item.Type == group.ItemType) items.push_back(&item);
  // The order of the cells follows the IDs, whatever order the items are configured in.
  std::sort(items.begin(), items.end(), [](const ShopItemSO* a, const ShopItemSO* b) { return a->ID < b->ID; });
  int tiers = 0;
  // Counts up to the highest tier, not the number of tiers in use: tiers 0 and 2 alone give three
  // pages, the middle one empty. With no items of this type there are no pages.
  for (const ShopItemSO* item : items) tiers = std::max(tiers, item->Tier + 1);

  for (int tier = 0; tier < tiers; ++tier) {
    // Every page is created at the same spot, the middle of the grid; none is set beside another
    // here.
    engine::GameObject& page = AddPart(grids, ("Page" + std::to_string(tier)).c_str(), {0, 0}, kGridSize);
    // This reference stays valid through the inner loop, because AllButtons does not grow again
    // until the next tier.
    TierButtonGroup& cells = group.AllButtons.emplace_back();
    int k = 0;
    for (const ShopItemSO* item : items) {
      if (item->Tier != tier) continue;
      // Fills rows from the top left: k = 0 gives {-262, 262} and k = 5 gives {262, 0}. Nine cells
      // fill the page; a tenth, k = 9, would be centred at y = -524, below the grid's lower edge
      // at -400.
      const glm::vec2 at{kCellStep * static_cast<float>(k % kColumns - 1), kCellStep * static_cast<float>(1 - k / kColumns)};
      // Only the name carries the item's ID; the cell is not given the item itself here.
      cells.Buttons.emplace_back(BuildCell(page, "ShopItem" + std::to_string(item->ID), at));
      ++k;
    }
    // Added once per tier, like AllButtons, so the same index means the same tier in both lists.
    group.ItemGroups.emplace_back(*page.GetComponent<engine::RectTransform>());
  }
}

void BuildPageIndicators(engine::Transform& content, ShopItemGroup& group) {
  // Taken as a float so that the halving below keeps its fraction: two pages put their dots at -35
  // and 35, three at -70, 0 and 70.
  const auto pages = static_cast<float>(group.ItemGroups.size());
  for (std::size_t page = 0; page < group.ItemGroups.size(); ++page) {
    const float x = (static_cast<float>(page) - (pages - 1) / 2) * 70;
    engine::GameObject& dot = AddPart(content, ("PageDot" + std::to_string(page)).c_str(), {x, -530}, {44, 44});
    AddShape(dot, engine::UiSprite::Circle, kDotOff);
    engine::GameObject& on = AddPart(dot.transform(), "On", {0, 0}, {44, 44});
    engine::Image& onImage = AddShape(on, engine::UiSprite::Circle, kGold);
    engine::Toggle& toggle = dot.AddComponent<engine::Toggle>();
    // The gold dot is the toggle's graphic and lies over the dim one, which stays visible when the
    // toggle is off.
    toggle.SetGraphic(&onImage);
    // The dots only show the current page; tapping one does nothing.
    toggle.SetInteractable(false);
    group.Toggles.emplace_back(toggle);
  }
}

// With x at 480 either way, an arrow covers 432 to 528 units from the middle: outside the cells,
// which end at 380, and inside the content's edge at 540.
engine::Button& BuildArrow(engine::GameObject& content, const char* name, float x, engine::UiSprite arrow) {
  engine::Button& button =
      BuildUiButton(content, name, {x, kGridY}, "", {.size = {96, 200}, .fill = kArrowFace});
  GreyWhenUnavailable(button, kArrowFace);
  engine::GameObject& mark = AddPart(button.transform(), "Arrow", {0, 0}, {64, 64});
  AddShape(mark, arrow, {0.2f, 0.24f, 0.36f, 1});
  return button;
}

// Pages waiting beside the visible one must not show in a window wider than the content: the
// sides are covered in the backdrop's colour.
void AddSideCovers(engine::Transform& content) {
  constexpr float kCoverWidth = 4000;
  // Places each cover's inner edge exactly on the content's edge: 540 + 2000 = 2540 for the
  // centre, so it spans 540 to 4540.
  const float x = kContentSize.x / 2 + kCoverWidth / 2;
  for (const float side : {-x, x}) {
    engine::GameObject& cover = AddPart(content, "SideCover", {side, kGridY}, {kCoverWidth, kGridSize.y});
    // AddShape lets the pointer through, so a swipe that starts on a cover still reaches the tab.
    AddShape(cover, engine::UiSprite::None, kBackdrop);
  }
}

}  // namespace

// The skin's own picture, drawn from its model on a soldier (data/icons), untinted.
void ShowSkinIcon(engine::Image& image, const ShopItemSO& item) {
  image.SetPicture(item.Icon);
  // White leaves the picture's own colours unchanged and replaces the tint the image had before.
  image.SetColor(glm::vec4(1));
}

ShopPanel& BuildShopScreen(engine::World& world, engine::Transform& guiRoot) {
  // Not a screen of the panel system: the menu's shop button shows it through its canvas group.
  // Its parts wire themselves when they wake, after they are set.
  engine::GameObject& root = world.CreateGameObject("ShopPanel", &guiRoot);
  root.SetActive(false);
  root.AddComponent<engine::RectTransform>().SetLayout(engine::kStretchLayout);
  engine::CanvasGroup& canvasGroup = root.AddComponent<engine::CanvasGroup>();

  // The tab takes the swipes that start anywhere on the shop.
  engine::GameObject& tab = world.CreateGameObject("SkinsTab", &root.transform());
  tab.AddComponent<engine::RectTransform>().SetLayout(engine::kStretchLayout);
  // AddShape turns the raycast target off, so it is turned on again here; without it the tab would
  // get no swipes.
  AddShape(tab, engine::UiSprite::None, kBackdrop).SetRaycastTarget(true);
  ShopItemGroup& group = tab.AddComponent<ShopItemGroup>();
  group.ShowIcon = ShowSkinIcon;
  group.InactiveColor = {1, 1, 1, 0.45f};

  // Laid out for a phone held upright; a short window shrinks it whole.
  engine::GameObject& content = AddPart(tab.transform(), "Content", {0, 0}, kContentSize);
  content.AddComponent<ScaleToFit>();
  engine::Transform& at = content.transform();

  engine::Button& close = BuildUiButton(content, "CloseButton", {-430, 860}, "X",
                                        {.size = {150, 150}, .fill = {0.95f, 0.35f, 0.3f, 1}, .ink = {1, 1, 1, 1}, .fontSize = 80});
  AddLabel(world, AddPart(at, "Title", {-110, 860}, {440, 150}).transform(), "SKINS", 90).SetColor(kGold);

  engine::GameObject& preview = AddPart(at, "Preview", {0, 610}, {340, 340});
  AddRoundedPanel(preview, {1, 1, 1, 0.12f}, 60).SetRaycastTarget(false);
  engine::Image& previewImage = AddShape(AddPart(preview.transform(), "SelectedPreview", {0, 0}, {270, 270}),
                                         engine::UiSprite::Circle, {1, 1, 1, 1});

  engine::Text& progressText = AddLabel(world, AddPart(at, "Progress", {0, 385}, {700, 80}).transform(), "", 64);
  engine::GameObject& bar = AddPart(at, "ProgressBar", {0, 320}, {700, 30});
  AddRoundedPanel(bar, {1, 1, 1, 0.15f}, 15).SetRaycastTarget(false);
  // Made as large as the bar itself; progress is shown by filling it horizontally, not by resizing
  // it.
  engine::Image& barFill = AddShape(AddPart(bar.transform(), "Fill", {0, 0}, {700, 30}), engine::UiSprite::None, kGold);
  barFill.SetFillMethod(engine::FillMethod::Horizontal);

  engine::GameObject& grids = AddPart(at, "Grids", {0, kGridY}, kGridSize);
  // Has to run before BuildPageIndicators, which makes one dot for each page it finds in the
  // group.
  BuildPages(grids.transform(), group);
  // After the pages, to lie over them, and before the arrows and dots, which must stay on top.
  AddSideCovers(at);
  engine::Button& left = BuildArrow(content, "PreviousPageButton", -480, engine::UiSprite::ArrowLeft);
  engine::Button& right = BuildArrow(content, "NextPageButton", 480, engine::UiSprite::ArrowRight);
  BuildPageIndicators(at, group);

  engine::Button& open = BuildUiButton(content, "OpenButton", {0, -680}, "",
                                       {.size = {700, 160}, .fill = kBuyGreen, .ink = {1, 1, 1, 1}, .fontSize = 68});
  GreyWhenUnavailable(open, kBuyGreen);
  engine::Button& addCoins = BuildUiButton(content, "AddCoinsButton", {0, -860}, "",
                                           {.size = {700, 160}, .fill = kAdBlue, .ink = {1, 1, 1, 1}, .fontSize = 68});
  // Shares its centre with OpenButton and is wider, 860 against 700, so it would cover that button
  // if both were showing. Which of them shows is not decided here.
  engine::Button& unlockRv = BuildUiButton(content, "UnlockRvButton", {0, -680}, "WATCH AD: RANDOM SKIN",
                                           {.size = {860, 160}, .fill = kAdBlue, .ink = {1, 1, 1, 1}, .fontSize = 56});
  GreyWhenUnavailable(unlockRv, kAdBlue);

  // Built under the tab and not under the content, so the counter keeps its corner and its size
  // when the content shrinks.
  BuildCoinCounter(world, tab.transform());
  // The last child of the tab, so whatever is put into it is drawn over the rest of the shop.
  engine::GameObject& holder = world.CreateGameObject("CoinsHolder", &tab.transform());
  holder.AddComponent<engine::RectTransform>().SetLayout(engine::kStretchLayout);

  // The root is still inactive here. A new control has to be assigned in this block too, before
  // the SetActive(true) below wakes the group.
  group.ProgressText = progressText;
  group.Progressbar = barFill;
  group.CoinsHolderPanel = *holder.GetComponent<engine::RectTransform>();
  group.SelectedPreviewImage = previewImage;
  group.GridsContainer = *grids.GetComponent<engine::RectTransform>();
  group.LeftButton = left;
  group.RightButton = right;
  group.UnlockRandomButton = open;
  group.UnlockButtonCostText = ButtonLabel(open);
  // The same label as the cost text above, listed here as a graphic of the button.
  group.UnlockButtonVisuals = {engine::Ref<engine::Graphic>(ButtonLabel(open))};
  group.RvButton = addCoins;
  group.RvButtonCurrencyText = ButtonLabel(addCoins);
  group.RandomRvButton = unlockRv;
  group.RandomRvButtonVisuals = {engine::Ref<engine::Graphic>(ButtonLabel(unlockRv))};
  group.CoinTemplate = UICoinTemplate();

  ShopPanel& panel = root.AddComponent<ShopPanel>();
  panel.CanvasGroup = canvasGroup;
  panel.Tabs = {engine::Ref<ShopItemGroup>(group)};
  panel.CloseButton = close;
  root.SetActive(true);
  return panel;
}

}  // namespace tt
