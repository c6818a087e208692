/*
 * Reads the command line, then builds, runs and quits one game, turning any standard exception
 * thrown on the way into exit code 1.
 */
#include <exception>

#include "app/game.h"
#include "app/launch.h"
#include "platform/log/log.h"

int main(int argc, char** argv) {
  const tt::Launch launch = tt::ReadCommandLine(argc, argv);
  if (!launch.options) return launch.exitCode;
  engine::log::SetLevel(launch.options->logLevel);

  try {
    tt::Game game(*launch.options);
    while (!game.ShouldStop()) game.RunFrame();
    game.Quit();
  } catch (const std::exception& error) {
    engine::log::Error(error.what());
    return 1;
  }
  return 0;
}
