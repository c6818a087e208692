/*
 * Maps an element's corners to window pixels and appends them as a tinted quad to the frame's draw
 * list.
 */
#include "platform/ui/ui_painter.h"

namespace engine {

void UiPainter::Add(const UiAffine& toPixels, const std::array<glm::vec2, 4>& corners,
                    const std::array<glm::vec2, 4>& atlasPixels, glm::vec4 color) {
  UiQuad& quad = list_.quads.emplace_back();
  for (size_t i = 0; i < 4; ++i) quad.corners[i] = toPixels(corners[i]);
  quad.uvs = atlasPixels;
  quad.color = color;
}

void UiPainter::AddRect(const UiAffine& toPixels, const UiRect& local, const AtlasRect& region, glm::vec4 color) {
  const glm::vec2 topLeft(region.x, region.y);
  const glm::vec2 bottomRight(region.x + region.width, region.y + region.height);
  // Same corner order as UiRect::Corners. Atlas y runs down while local y runs up, so the region's
  // smaller y belongs to the rectangle's top edge.
  Add(toPixels, local.Corners(),
      {topLeft, glm::vec2(bottomRight.x, topLeft.y), bottomRight, glm::vec2(topLeft.x, bottomRight.y)}, color);
}

}  // namespace engine
