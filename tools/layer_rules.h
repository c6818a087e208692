#pragma once

#include <filesystem>
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

namespace layers {

// Which folders of a source tree may include which, read from the Markdown tables of
// tools/layers.md: one row per folder, then one row per outside library with the include-path
// starts that name its headers. A file belongs to the longest folder row that prefixes its path.
struct Rules {
  struct Folder {
    std::string name;                  // relative to the tree's root, '/'-separated
    std::set<std::string> folders;     // folders it may include besides its own
    std::set<std::string> libraries;   // outside libraries it may include
  };
  struct Library {
    std::string name;
    std::vector<std::string> starts;  // an include path starting with one of these is this library's
  };
  std::vector<Folder> folders;
  std::vector<Library> libraries;
};

// Throws std::runtime_error naming `source` and the line when a row is malformed or names a
// folder or library that has no row.
Rules ParseRules(std::istream& table, const std::string& source);

struct Violation {
  std::string where;  // "src/units/x.h:12", or the file alone when the file itself breaks the rule
  std::string what;
};

// Every #include line of the C++ files below `root` (headers and sources) against the rules.
// Outside headers of no listed library (the standard library, glm, nlohmann-json, POSIX) are
// open to every folder. A folder row with no such directory under `root` is a violation too.
std::vector<Violation> CheckTree(const Rules& rules, const std::filesystem::path& root);

// check_layers TABLE ROOT [README]: prints each violation and returns 1 when there is any, 2 on a
// bad command line or table, 0 otherwise. With README, that file must show the table's rows as
// they are, each table as one block of lines.
int RunCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace layers
