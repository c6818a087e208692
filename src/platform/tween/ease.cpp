/*
 * Computes easing curves without keeping any state. Evaluate settles both ends, then picks the
 * formula for the curve; the power curves share In, Out and InOut, and the bounce curves are all
 * built from OutBounce.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;             // about a 10% overshoot
constexpr float kInOutBack = kBack * 1.525f;  // the same overshoot over each half
constexpr float kElasticPeriod = 2 * kPi / 3;

float Pow(float t, int power) {
  float result = 1;
  for (int i = 0; i < power; ++i) result *= t;
  return result;
}

float In(float t, int power) { return Pow(t, power); }
float Out(float t, int power) { return 1 - Pow(1 - t, power); }
float InOut(float t, int power) {
  // The factor 2^(power-1) makes the halves meet: at t = 0.5 with power 3 the first gives 4 *
  // 0.125 = 0.5 and the second 1 - 1/2 = 0.5.
  return t < 0.5f ? Pow(2.0f, power - 1) * Pow(t, power) : 1 - Pow(2 - 2 * t, power) / 2;
}

// Four parabolas of equal steepness, shifted so that neighbours meet at 1. At t = 1/2.75 the first
// gives 1, and the second gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are exact for every curve; the formulas below only see the open interval.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad: return In(t, 2);
    case Ease::OutQuad: return Out(t, 2);
    case Ease::InOutQuad: return InOut(t, 2);
    case Ease::InCubic: return In(t, 3);
    case Ease::OutCubic: return Out(t, 3);
    case Ease::InOutCubic: return InOut(t, 3);
    case Ease::InQuart: return In(t, 4);
    case Ease::OutQuart: return Out(t, 4);
    case Ease::InOutQuart: return InOut(t, 4);
    // Near t = 0 this is still 2^-10, about 0.001, so the exact start comes from the check above.
    case Ease::InExpo: return std::exp2(10 * t - 10);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      // u runs from -1 to 0. At t = 0.5 the result is about 1.088, already past the end value.
      const float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      // Each half rescales t, and both formulas give 0.5 at the middle whatever the overshoot
      // constant.
      if (t < 0.5f) {
        const float u = 2 * t;
        return u * u * ((kInOutBack + 1) * u - kInOutBack) / 2;
      }
      const float u = 2 * t - 2;
      return (u * u * ((kInOutBack + 1) * u + kInOutBack) + 2) / 2;
    }
    // As t nears 1 the sine tends to sin(-pi/2) = -1 and the power to 1, so the curve arrives at
    // 1.
    case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kElasticPeriod);
    case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * kElasticPeriod) + 1;
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    // Each half plays a whole bounce at half height: t = 0.25 gives (1 - OutBounce(0.5)) / 2 = (1
    // - 0.765625) / 2, about 0.117.
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value that is no enumerator, which then acts as Linear.
  return t;
}

}  // namespace engine
