#pragma once

#include <optional>

#include "app/options/options.h"

namespace tt {

// The command line read for a run: options to start with, or, after --help or a bad option has
// been answered on stdout or stderr, the exit code to leave with.
struct Launch {
  std::optional<Options> options;
  int exitCode = 0;
};

Launch ReadCommandLine(int argc, char** argv);

}  // namespace tt
