// The command line: arguments are the input's NUL-separated pieces, as argv can hold no NUL.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/options/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> arguments;
  while (!input.empty()) {
    const std::size_t end = input.find('\0');
    arguments.push_back(input.substr(0, end));
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  }
  try {
    tt::ParseCommandLine(arguments);
  } catch (const tt::CommandLineError&) {
  }
  return 0;
}
