/*
 * Keeps a label's laid-out pieces and link areas and hands them to the painter. The setters for
 * text and style only store the value and mark the layout dirty. Populate and LinkAt both go
 * through LayOut, so whichever runs first after a change rebuilds it.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_painter.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tree.h"

namespace engine {
namespace {

// Of the font size.
constexpr float kUnderlineShare = 0.07f;

}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  dirty_ = true;
}

void Text::SetFontSize(float canvasUnits) {
  style_.fontSize = canvasUnits;
  dirty_ = true;
}

void Text::SetAlignment(TextAnchor alignment) {
  style_.alignment = alignment;
  dirty_ = true;
}

void Text::SetRichText(bool rich) {
  style_.richText = rich;
  dirty_ = true;
}

void Text::LayOut(const UiRect& rect, float canvasScale, FontCache& fonts, const SpriteSheet& sprites) {
  // A font size of 36 at scale 1.5 is rendered at 54 pixels. The floor of 1 matters because
  // LayOutText places nothing at size 0.
  const int pixelSize = std::max(1, static_cast<int>(std::lround(style_.fontSize * canvasScale)));
  if (!dirty_ && pixelSize == laidOutPixels_ && rect == laidOutIn_) return;
  LayOutText(text_, style_, rect, pixelSize, fonts, sprites, pieces_, links_);
  laidOutIn_ = rect;
  laidOutPixels_ = pixelSize;
  dirty_ = false;
}

std::optional<std::string> Text::LinkAt(glm::vec2 pixel) {
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  const std::optional<UiFrame> frame = FrameOf(gameObject());
  if (!canvas || !frame) return std::nullopt;
  UiSystem& ui = world().system<UiSystem>();
  // Without this the pixel could be tested against areas from an older text or rectangle.
  LayOut(frame->rect, canvas->scaleFactor(), ui.fonts(), ui.sprites());
  // Link areas are in the element's own space, so the pixel is mapped back into it first.
  const std::optional<UiAffine> fromPixels = frame->toPixels.Inverse();
  if (!fromPixels) return std::nullopt;
  const glm::vec2 local = (*fromPixels)(pixel);
  for (const TextLinkArea& area : links_)
    if (area.rect.Contains(local)) return area.id;
  return std::nullopt;
}

void Text::Populate(const UiNode& node, UiPainter& painter) {
  LayOut(node.frame.rect, node.canvasScale, painter.fonts(), painter.sprites());
  const glm::vec4 color = DrawColor(node.group.alpha);
  if (color.a <= 0) return;
  // Inline sprites take only the text's alpha, so they fade with it but keep their own colours.
  const glm::vec4 spriteColor(1, 1, 1, color.a);
  glm::vec4 linkColor = linkColor_ * stateTint();
  linkColor.a *= node.group.alpha;
  for (const TextPiece& piece : pieces_) {
    painter.AddRect(node.frame.toPixels, piece.rect, piece.region,
                    piece.sprite ? spriteColor : piece.link ? linkColor : color);
  }
  // The underline sits a sixth of the line above the line's bottom, below the baseline.
  const AtlasRect& white = painter.sprites().Get(UiSprite::None).rect;
  for (const TextLinkArea& area : links_) {
    // At least one pixel at the canvas's scale: a font size of 10 at scale 1 asks for 0.7 and gets
    // 1.
    const float thickness = std::max(style_.fontSize * kUnderlineShare, 1.0f / node.canvasScale);
    const UiRect underline{{area.rect.min.x, area.rect.min.y + area.rect.size.y / 6}, {area.rect.size.x, thickness}};
    painter.AddRect(node.frame.toPixels, underline, white, linkColor);
  }
}

}  // namespace engine
