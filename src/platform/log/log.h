#pragma once
// Temporary stand-in until the real log lands.
#include <iostream>
#include <string_view>
namespace engine::log {
inline void Info(std::string_view s) { std::cerr << "[info] " << s << "\n"; }
inline void Warning(std::string_view s) { std::cerr << "[warning] " << s << "\n"; }
inline void Error(std::string_view s) { std::cerr << "[error] " << s << "\n"; }
}  // namespace engine::log
