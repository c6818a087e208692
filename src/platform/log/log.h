#pragma once

#include <string_view>

#include "platform/log/log_level.h"

// The game's log: one line per message on stderr, with the level in the line. Messages are finished
// texts (build them with engine::Format). Safe to call from any thread.
namespace engine::log {

void Debug(std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

// Messages below the threshold are dropped, for stderr and LogCapture alike. Starts at Info.
void SetLevel(LogLevel threshold);

}  // namespace engine::log
