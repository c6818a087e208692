#pragma once

namespace tt {

// Makes SIGINT and SIGTERM ask the game loop to stop after the frame it is in, so the game
// quits the same way as when it reaches its frame or time limit.
void InstallStopSignalHandlers();
bool StopSignalReceived();

}  // namespace tt
