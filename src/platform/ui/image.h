#pragma once

#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/image_geometry.h"
#include "platform/ui/ui_sprite.h"

namespace engine {

// A sprite (or a plain rectangle), or a named picture of the UiSystem's PictureSheet, tinted by
// the colour, over the element's rectangle. Filled images show a share of it, stretched, never
// sliced. A picture name the sheet does not know shows nothing, with one warning per name set.
class Image final : public Graphic {
 public:
  UiSprite sprite() const { return sprite_; }
  void SetSprite(UiSprite sprite) { sprite_ = sprite; }

  // Empty: the sprite is shown instead.
  const std::string& picture() const { return picture_; }
  void SetPicture(std::string name);

  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  // 0 to 1.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

  // Canvas units of a sliced sprite's corners (the rounded panel's radius).
  float cornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float radius) { cornerRadius_ = radius; }

  void Populate(const UiNode& node, UiPainter& painter) override;

 private:
  UiSprite sprite_ = UiSprite::None;
  std::string picture_;
  bool warnedUnknownPicture_ = false;
  FillMethod fillMethod_ = FillMethod::None;
  FillOrigin fillOrigin_ = FillOrigin::Left;
  float fillAmount_ = 1;
  float cornerRadius_ = 24;
  bool fillClockwise_ = true;
};

}  // namespace engine
