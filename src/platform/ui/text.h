#pragma once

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

  void Populate(const UiNode& node, UiPainter& painter) override;

 private:
  std::string text_;
  TextStyle style_;
  std::vector<TextPiece> pieces_;
  UiRect laidOutIn_;
  int laidOutPixels_ = 0;
  bool dirty_ = true;
};

}  // namespace engine
