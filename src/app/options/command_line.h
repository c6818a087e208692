#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/options/options.h"

namespace tt {

// What is wrong with a command line, as one sentence without the program name.
class CommandLineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the arguments after the program name. Every option takes "--name value" or "--name=value";
// a value after a space may not start with "--", so a forgotten value is not mistaken for the next
// option. Throws CommandLineError for an unknown option or argument, a missing or unexpected value,
// a value out of range, an option given twice and options that do not go together.
Options ParseCommandLine(std::span<const std::string_view> arguments);

// The --help text, ending in a newline.
std::string UsageText();

}  // namespace tt
