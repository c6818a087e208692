/*
 * Holds the #include lines of a source tree against two Markdown tables: which folders may include
 * which others, and which outside libraries each may use. RunCheck reads the table file into
 * memory, ParseRules turns it into Rules or throws on a malformed table, and CheckTree walks the
 * tree and returns what breaks them. Given a third argument, RunCheck also requires that file to
 * show both tables word for word. The exit code is 2 for bad input, 1 for broken rules and 0
 * otherwise.
 */
#include "layer_rules.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace layers {
namespace fs = std::filesystem;
namespace {

// Keeps its line number in the table file so that an error can point at it.
struct Row {
  int line = 0;
  std::vector<std::string> cells;
};

// Strips '\r' too, so a table saved with Windows line ends reads the same. Text of nothing but
// blanks gives an empty string.
std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool IsTableLine(const std::string& line) { return Trim(line).starts_with('|'); }

// Consecutive table lines, each block with its header and separator rows.
std::vector<std::vector<std::pair<int, std::string>>> TableBlocks(std::istream& in) {
  std::vector<std::vector<std::pair<int, std::string>>> blocks;
  bool inBlock = false;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const bool table = IsTableLine(line);
    // A table line after any other line, or at the start, opens a new block; one blank line is
    // enough to split a table in two.
    if (table && !inBlock) blocks.emplace_back();
    if (table) blocks.back().emplace_back(number, line);
    inBlock = table;
  }
  return blocks;
}

// Expects a line that starts with a bar, as TableBlocks delivers: "| `a` | `b` | c |" gives the
// three cells `a`, `b` and c, the first two still in backticks.
std::vector<std::string> Cells(const std::string& line) {
  std::string inner = Trim(line);
  // Drops the outer bars. The closing one is optional, and a lone "|" is not counted as both.
  inner = inner.substr(1, inner.ends_with('|') && inner.size() > 1 ? inner.size() - 2 : inner.size() - 1);
  std::vector<std::string> cells;
  std::stringstream stream(inner);
  for (std::string cell; std::getline(stream, cell, '|');) cells.push_back(Trim(cell));
  // getline yields nothing after a final bar, so "| a ||" would lose its empty second cell without
  // this.
  if (inner.ends_with('|')) cells.emplace_back();
  return cells;
}

// The `quoted` words of a cell.
std::vector<std::string> Ticked(const std::string& cell) {
  // Text outside the backticks is ignored, and a backtick without a partner ends the search.
  std::vector<std::string> words;
  for (std::size_t open = cell.find('`'); open != std::string::npos;) {
    const std::size_t close = cell.find('`', open + 1);
    if (close == std::string::npos) break;
    words.push_back(cell.substr(open + 1, close - open - 1));
    open = cell.find('`', close + 1);
  }
  return words;
}

// The comma-separated names of a cell.
std::vector<std::string> Listed(const std::string& cell) {
  std::vector<std::string> names;
  std::stringstream stream(cell);
  for (std::string name; std::getline(stream, name, ',');)
    if (!Trim(name).empty()) names.push_back(Trim(name));
  return names;
}

// Returns the rows below the header and separator, throwing with file and line when the separator
// is absent or a row's cell count differs from `columns`.
std::vector<Row> DataRows(const std::vector<std::pair<int, std::string>>& block, std::size_t columns,
                          const std::string& source) {
  const auto fail = [&](int line, const std::string& what) {
    throw std::runtime_error(source + ":" + std::to_string(line) + ": " + what);
  };
  if (block.size() < 2 || block[1].second.find("---") == std::string::npos)
    fail(block.front().first, "a table needs a header row and a --- row");
  std::vector<Row> rows;
  for (std::size_t i = 2; i < block.size(); ++i) {
    Row row{block[i].first, Cells(block[i].second)};
    if (row.cells.size() != columns) fail(row.line, "expected " + std::to_string(columns) + " columns");
    rows.push_back(std::move(row));
  }
  return rows;
}

bool Starts(const std::string& path, const std::string& folder) {
  // The slash keeps "app" from claiming "apple/x.h"; the folder's own path does not count as
  // inside it.
  return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

// The longest folder row that holds `path`.
const Rules::Folder* FolderOf(const Rules& rules, const std::string& path) {
  // With rows for "units" and "units/ai", the file "units/ai/x.h" belongs to the second. The
  // pointer leads into `rules`, so it lasts only as long as they stay unchanged.
  const Rules::Folder* found = nullptr;
  for (const Rules::Folder& folder : rules.folders)
    if (Starts(path, folder.name) && (!found || folder.name.size() > found->name.size())) found = &folder;
  return found;
}

// A plain prefix test where the first match in table order wins: a start of "gl" would also take
// "glm/vec3.hpp", so the order of overlapping rows matters.
const Rules::Library* LibraryOf(const Rules& rules, const std::string& path) {
  for (const Rules::Library& library : rules.libraries)
    for (const std::string& start : library.starts)
      if (path.starts_with(start)) return &library;
  return nullptr;
}

bool IsCppFile(const fs::path& file) {
  // Compared with case, dot included; files with other endings are not checked.
  static const std::set<std::string> kExtensions{".h", ".hpp", ".inl", ".cpp", ".cc"};
  return kExtensions.contains(file.extension().string());
}

// Where the compiler finds a quoted include first: beside the including file, if it is there and
// inside the tree. Otherwise the path as written, which the tree's root resolves.
std::string IncludedPath(const fs::path& root, const fs::path& file, const std::string& written, bool quoted) {
  if (quoted) {
    const fs::path beside = file.parent_path() / written;
    // With an error code a failed lookup gives false instead of throwing.
    std::error_code error;
    if (fs::is_regular_file(beside, error)) {
      // Both sides are made canonical first, so links and ".." do not spoil the comparison.
      // "../units/b.h" in app/a.cpp becomes "units/b.h" if that file exists; a result starting
      // with ".." lies outside the tree.
      const fs::path relative = fs::weakly_canonical(beside).lexically_relative(fs::weakly_canonical(root));
      if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
    }
  }
  return fs::path(written).lexically_normal().generic_string();
}

}  // namespace

// Reads all rows first and checks the names they refer to afterwards, so a folder may list one
// whose row comes further down.
Rules ParseRules(std::istream& table, const std::string& source) {
  const auto blocks = TableBlocks(table);
  if (blocks.size() != 2) throw std::runtime_error(source + ": expected two tables, the folders and the outside libraries");
  Rules rules;
  // Finds duplicate rows, and gives the second pass a line number for its errors.
  std::map<std::string, int> lineOf;
  const auto fail = [&](int line, const std::string& what) {
    throw std::runtime_error(source + ":" + std::to_string(line) + ": " + what);
  };
  const std::vector<Row> folderRows = DataRows(blocks[0], 3, source);
  for (const Row& row : DataRows(blocks[1], 2, source)) {
    const std::vector<std::string> starts = Ticked(row.cells[1]);
    if (row.cells[0].empty() || starts.empty()) fail(row.line, "a library row needs a name and its header starts");
    rules.libraries.push_back({row.cells[0], starts});
  }
  for (const Row& row : folderRows) {
    const std::vector<std::string> name = Ticked(row.cells[0]);
    if (name.size() != 1) fail(row.line, "a folder row names one folder, in backticks");
    if (lineOf.contains(name[0])) fail(row.line, "a second row for " + name[0]);
    lineOf[name[0]] = row.line;
    const std::vector<std::string> folders = Ticked(row.cells[1]);
    const std::vector<std::string> libraries = Listed(row.cells[2]);
    rules.folders.push_back({name[0], {folders.begin(), folders.end()}, {libraries.begin(), libraries.end()}});
  }
  // A misspelt folder or library would otherwise be a permission that matches nothing, with no
  // word about it.
  for (const Rules::Folder& folder : rules.folders) {
    for (const std::string& other : folder.folders)
      if (!lineOf.contains(other)) fail(lineOf[folder.name], other + " has no row of its own");
    for (const std::string& library : folder.libraries)
      if (std::none_of(rules.libraries.begin(), rules.libraries.end(),
                       [&](const Rules::Library& known) { return known.name == library; }))
        fail(lineOf[folder.name], "the library " + library + " has no row of its own");
  }
  return rules;
}

std::vector<Violation> CheckTree(const Rules& rules, const fs::path& root) {
  // Captures the opening mark and the path. Blanks around the # are allowed; an include whose name
  // comes from a macro does not match.
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
  const std::string shown = root.filename().string();
  std::vector<Violation> violations;
  for (const Rules::Folder& folder : rules.folders)
    if (!fs::is_directory(root / folder.name))
      violations.push_back({shown + "/" + folder.name, "the layer table has a row for this folder, which does not exist"});

  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file() && IsCppFile(entry.path())) files.push_back(entry.path());
  // Directory iteration has no fixed order; sorting makes the report the same on each run.
  std::sort(files.begin(), files.end());

  for (const fs::path& file : files) {
    const std::string path = file.lexically_relative(root).generic_string();
    const Rules::Folder* owner = FolderOf(rules, path);
    // A file directly under the root ends up here too, since no folder row can hold it.
    if (!owner) {
      violations.push_back({shown + "/" + path, "its folder has no row in the layer table"});
      continue;
    }
    std::ifstream in(file);
    std::string line;
    std::smatch match;
    for (int number = 1; std::getline(in, line); ++number) {
      if (!std::regex_search(line, match, kInclude)) continue;
      const bool quoted = match[1] == "\"";
      const std::string written = match[2];
      const std::string include = quoted ? "\"" + written + "\"" : "<" + written + ">";
      const std::string where = shown + "/" + path + ":" + std::to_string(number);
      // The tree's folders are tried before the libraries. An include that matches neither, such
      // as a standard header without a library row, is let through.
      if (const Rules::Folder* target = FolderOf(rules, IncludedPath(root, file, written, quoted))) {
        // A folder may include itself, but nothing is inherited: "units" needs "units/ai" in its
        // list if that has a row of its own.
        if (target != owner && !owner->folders.contains(target->name))
          violations.push_back({where, owner->name + " may not include " + target->name + " (" + include + ")"});
      } else if (const Rules::Library* library = LibraryOf(rules, written)) {
        if (!owner->libraries.contains(library->name))
          violations.push_back({where, owner->name + " may not include " + library->name + " (" + include + ")"});
      }
    }
  }
  return violations;
}

int RunCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2 || args.size() > 3) {
    err << "usage: check_layers TABLE ROOT [README]\n";
    return 2;
  }
  std::ifstream tableFile(args[0]);
  std::stringstream table;
  // Held in memory because the table is gone through twice, for the rules and for the README.
  table << tableFile.rdbuf();
  if (!tableFile) {
    err << "cannot read the layer table " << args[0] << '\n';
    return 2;
  }
  if (!fs::is_directory(args[1])) {
    err << args[1] << " is not a folder\n";
    return 2;
  }
  Rules rules;
  try {
    rules = ParseRules(table, args[0]);
  } catch (const std::runtime_error& error) {
    err << error.what() << '\n';
    return 2;
  }

  int broken = 0;
  for (const Violation& violation : CheckTree(rules, args[1])) {
    err << violation.where << ": " << violation.what << '\n';
    ++broken;
  }
  if (args.size() == 3) {
    std::ifstream readmeFile(args[2]);
    std::stringstream readme;
    readme << readmeFile.rdbuf();
    // Parsing ran to the end and left the stream's end and fail flags set; seekg would fail unless
    // they are cleared first.
    table.clear();
    table.seekg(0);
    for (const auto& block : TableBlocks(table)) {
      std::string text;
      // Joins the untrimmed lines, so a difference in spacing, or no newline after the last row,
      // counts as a mismatch.
      for (const auto& [number, line] : block) text += line + "\n";
      if (readme.str().find(text) == std::string::npos) {
        err << args[2] << ": does not show the table at " << args[0] << ":" << block.front().first
            << " as it is; copy it from there\n";
        ++broken;
      }
    }
  }
  // Counts broken includes and README mismatches alike; each has been printed by now.
  if (broken > 0) return 1;
  out << "Every include under " << args[1] << " keeps to the layer table " << args[0] << '\n';
  return 0;
}

}  // namespace layers
