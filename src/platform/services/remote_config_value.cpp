/*
 * Converts between typed values and the text they are kept as, without ever reporting an error:
 * text that does not parse reads as zero.
 */
#include "platform/services/remote_config_value.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/log/format.h"

namespace engine {
namespace {

// from_chars stops at the first character it cannot use, so the end is compared too: "2.5" as an
// integer stops at the '.' and gives 0, not 2. Empty text and overflow come back as errors and
// also give 0.
template <typename T>
T WholeTextOrZero(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return T{};
  return value;
}

}  // namespace

std::string DefaultText(const RemoteConfigDefault& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return std::to_string(*integer);
  return Format("{0}", std::get<double>(value));
}

std::int64_t Int64FromText(std::string_view text) { return WholeTextOrZero<std::int64_t>(text); }

double DoubleFromText(std::string_view text) {
  // from_chars also takes "inf" and "nan"; a tuning value is never meant to be either.
  const double value = WholeTextOrZero<double>(text);
  return std::isfinite(value) ? value : 0.0;
}

}  // namespace engine
