#pragma once

namespace engine {

// Shapes of a tween's progress over one loop (Robert Penner's curves). OutQuad is the default of
// every tween.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The eased progress for a linear progress t in [0, 1] (clamped). Exactly 0 at 0 and 1 at 1, so
// tweens land on their end values; Back and Elastic leave [0, 1] in between.
float Evaluate(Ease ease, float t);

}  // namespace engine
