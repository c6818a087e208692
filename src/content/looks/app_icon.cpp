/*
 * Assembles an icon from a fixed table of coloured interface shapes. The table holds positions and
 * sizes as fractions, and the builder multiplies them by the requested side, so one table serves
 * icons of different sizes. Each shape becomes a child of the icon's root, which is handed back
 * switched off.
 */
#include "content/looks/app_icon.h"

#include <algorithm>
#include <array>

#include "content/looks/mesh_part.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace tt {
namespace {

// A shape in shares of the icon's side, from its centre.
struct IconShape {
  const char* name;
  engine::UiSprite sprite;
  glm::vec2 position;
  glm::vec2 size;
  glm::vec4 color;
};

constexpr glm::vec4 kTile = Rgb(255, 170, 40);
constexpr glm::vec4 kTileShine = Rgb(255, 205, 90);
constexpr glm::vec4 kSoldier = Rgb(40, 100, 235);
constexpr glm::vec4 kLeader = Rgb(255, 255, 255);

// Keep the tile as the first entry, since the builder tells it apart by its place in the table.
// The pieces become siblings in this same order.
constexpr std::array<IconShape, 8> kShapes{{
    {"Tile", engine::UiSprite::RoundedPanel, {0, 0}, {1, 1}, kTile},
    {"Shine", engine::UiSprite::RoundedPanel, {0, 0.2f}, {0.86f, 0.5f}, kTileShine},
    {"LeftHead", engine::UiSprite::Circle, {-0.28f, 0.08f}, {0.16f, 0.16f}, kSoldier},
    {"LeftBody", engine::UiSprite::RoundedPanel, {-0.28f, -0.16f}, {0.2f, 0.3f}, kSoldier},
    {"RightHead", engine::UiSprite::Circle, {0.28f, 0.08f}, {0.16f, 0.16f}, kSoldier},
    {"RightBody", engine::UiSprite::RoundedPanel, {0.28f, -0.16f}, {0.2f, 0.3f}, kSoldier},
    {"LeadHead", engine::UiSprite::Circle, {0, 0.16f}, {0.2f, 0.2f}, kLeader},
    {"LeadBody", engine::UiSprite::RoundedPanel, {0, -0.14f}, {0.25f, 0.38f}, kLeader},
}};

}  // namespace

engine::GameObject& BuildAppIcon(engine::GameObject& parent, glm::vec2 position, float size) {
  engine::World& world = parent.world();
  engine::GameObject& icon = world.CreateGameObject("Icon", &parent.transform());
  engine::RectTransform& rect = icon.AddComponent<engine::RectTransform>();
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(glm::vec2(size));
  for (const IconShape& shape : kShapes) {
    engine::GameObject& piece = world.CreateGameObject(shape.name, &icon.transform());
    engine::RectTransform& pieceRect = piece.AddComponent<engine::RectTransform>();
    // With a size of 200, LeftHead sits at (-56, 16) from the root's position and is 32 units
    // across.
    pieceRect.SetAnchoredPosition(shape.position * size);
    pieceRect.SetSizeDelta(shape.size * size);
    engine::Image& image = piece.AddComponent<engine::Image>();
    image.SetSprite(shape.sprite);
    image.SetColor(shape.color);
    // A fifth of the side rounds the tile as phone icons are; the rest are nearly pills.
    const float side = std::min(shape.size.x, shape.size.y) * size;
    // The address comparison picks out the table's first entry. At a size of 200 the tile gets a
    // radius of 40, and LeftBody, 40 wide, gets 18, just short of the 20 that would make a full
    // half-circle.
    image.SetCornerRadius(side * (&shape == &kShapes.front() ? 0.2f : 0.45f));
  }
  // Switching off the root hides its pieces too, so the caller has to activate only the returned
  // object to show the icon.
  icon.SetActive(false);
  return icon;
}

}  // namespace tt
