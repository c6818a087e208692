/*
 * Takes a two-letter region from the locale named in the environment, or an empty string if there
 * is none.
 */
#include "platform/services/device_region.h"

#include <cstdlib>

namespace engine {
namespace {

// Unlike std::isalpha, plain ranges do not depend on the process's locale.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string RegionFromLocale(std::string_view locale) {
  // The codeset may hold underscores of its own ("ISO_8859-1").
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  // "de_at.UTF-8" is cut to "de_at" and gives "AT"; "C" has no underscore and gives nothing.
  const std::size_t underscore = name.find('_');
  if (underscore == std::string_view::npos) return "";
  const std::string_view territory = name.substr(underscore + 1);
  if (territory.size() != 2 || !IsAsciiLetter(territory[0]) || !IsAsciiLetter(territory[1])) return "";
  return {ToUpper(territory[0]), ToUpper(territory[1])};
}

std::string DeviceRegion() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable that is set and not empty decides: LC_ALL=C gives no region even when
    // LANG is en_US.
    if (value != nullptr && *value != '\0') return RegionFromLocale(value);
  }
  return "";
}

}  // namespace engine
