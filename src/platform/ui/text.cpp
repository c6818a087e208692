#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ui_painter.h"
#include "platform/ui/ui_tree.h"

namespace engine {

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

void Text::Populate(const UiNode& node, UiPainter& painter) {
  const int pixelSize = std::max(1, static_cast<int>(std::lround(style_.fontSize * node.canvasScale)));
  if (dirty_ || pixelSize != laidOutPixels_ || !(node.frame.rect == laidOutIn_)) {
    LayOutText(text_, style_, node.frame.rect, pixelSize, painter.fonts(), painter.sprites(), pieces_);
    laidOutIn_ = node.frame.rect;
    laidOutPixels_ = pixelSize;
    dirty_ = false;
  }
  const glm::vec4 color = DrawColor(node.group.alpha);
  if (color.a <= 0) return;
  const glm::vec4 spriteColor(1, 1, 1, color.a);
  for (const TextPiece& piece : pieces_) {
    painter.AddRect(node.frame.toPixels, piece.rect, piece.region, piece.sprite ? spriteColor : color);
  }
}

}  // namespace engine
