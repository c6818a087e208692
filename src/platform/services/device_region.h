#pragma once

#include <string>
#include <string_view>

namespace engine {

// The upper-case two-letter region of a POSIX locale name, language[_territory][.codeset]
// [@modifier]: "de_AT.UTF-8" -> "AT". Empty when the name has none ("C", "POSIX", "de") or it is
// not two letters ("es_419").
std::string RegionFromLocale(std::string_view locale);

// The region of the locale that decides message language: the first of LC_ALL, LC_MESSAGES and
// LANG that is set and not empty. Empty when that one names no region or none is set.
std::string DeviceRegion();

}  // namespace engine
