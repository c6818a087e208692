#pragma once

namespace tt::ground {

// Heights of the flat marks lying on a stage's ground (top y = 0), bottom to top. All stay under
// the renderer's blob shadows at 0.01, so soldiers standing on them still cast theirs.
inline constexpr float kPadTop = 0.004f;
inline constexpr float kRouteTop = 0.006f;
inline constexpr float kIndicatorTop = 0.007f;
inline constexpr float kBloodTop = 0.008f;
inline constexpr float kGlowTop = 0.009f;  // under a strong soldier's feet

}  // namespace tt::ground
