#include "app/launch.h"

#include <iostream>
#include <string_view>
#include <utility>
#include <vector>

#include "app/options/command_line.h"

namespace tt {

// Exit code for a command line the game cannot run with, as getopt-based tools use.
constexpr int kUsageExitCode = 2;

Launch ReadCommandLine(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  try {
    Options options = ParseCommandLine(arguments);
    if (options.help) {
      std::cout << UsageText();
      return {std::nullopt, 0};
    }
    return {std::move(options), 0};
  } catch (const CommandLineError& error) {
    std::cerr << "trooptrail: " << error.what() << "\nTry 'trooptrail --help'.\n";
    return {std::nullopt, kUsageExitCode};
  }
}

}  // namespace tt
