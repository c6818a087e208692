#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace engine {

// A label in DejaVu Sans inside the element's rectangle (see LayOutText). The font is
// rendered at the size the text has on screen at its canvas's scale; scaling the element
// itself stretches those glyphs rather than rendering new ones, so a pulsing label does not
// fill the atlas. The layout is kept until the text, its style, its rectangle or the canvas
// scale change.
class Text final : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  float fontSize() const { return style_.fontSize; }
  void SetFontSize(float canvasUnits);
  TextAnchor alignment() const { return style_.alignment; }
  void SetAlignment(TextAnchor alignment);
  bool richText() const { return style_.richText; }
  void SetRichText(bool rich);
  // Links are drawn in this colour and underlined.
  glm::vec4 linkColor() const { return linkColor_; }
  void SetLinkColor(glm::vec4 color) { linkColor_ = color; }

  // The id of the link drawn at a window pixel; none off every link, or off a canvas.
  std::optional<std::string> LinkAt(glm::vec2 pixel);

  void Populate(const UiNode& node, UiPainter& painter) override;

 private:
  void LayOut(const UiRect& rect, float canvasScale, FontCache& fonts, const SpriteSheet& sprites);

  std::string text_;
  TextStyle style_;
  glm::vec4 linkColor_{0.2f, 0.45f, 1, 1};
  std::vector<TextPiece> pieces_;
  std::vector<TextLinkArea> links_;
  UiRect laidOutIn_;
  int laidOutPixels_ = 0;
  bool dirty_ = true;
};

}  // namespace engine
