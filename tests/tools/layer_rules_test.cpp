/*
 * Runs the include checker over a small source tree in a temporary folder, and its table parser
 * over texts held in memory. The tree written by SetUp keeps to the table, so a test changes one
 * thing and expects the exit value 1 with a message that names the change. The parser's tests
 * expect an exception that names the faulty line instead.
 */
#include "layer_rules.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/storage/temp_folder_fixture.h"

namespace layers {
namespace {

using testing::HasSubstr;

// Units build on the level, content on both; only the platform sees SDL.
const char* const kTable = R"(Some words before the tables.

| Folder | May include | Libraries |
| --- | --- | --- |
| `platform` | | SDL |
| `level` | `platform` | |
| `units` | `platform` `level` | |
| `content` | `platform` `level` `units` | |
| `app/options` | `platform` | |
| `app` | `platform` `content` `app/options` | |

| Library | Headers |
| --- | --- |
| SDL | `SDL` `SDL2/` |
| spdlog | `spdlog/` |
)";

// A small tree that keeps to kTable.
class LayerCheckTest : public engine::TempFolderTest {
 protected:
  void SetUp() override {
    Write("table.md", kTable);
    Write("src/platform/window.h", "#pragma once\n#include <SDL.h>\n#include <vector>\n");
    Write("src/platform/window.cpp", "#include \"window.h\"\n");
    Write("src/level/path.h", "#pragma once\n#include \"platform/window.h\"\n");
    // The include in the comment would break the table if it were counted, so the passing test
    // also shows that comments are skipped. glm has no row among the libraries and is let through.
    Write("src/units/soldier.h", "#pragma once\n// #include \"content/scene.h\" would turn the layers round\n"
                                 "#include \"level/path.h\"\n#include <glm/vec3.hpp>\n");
    Write("src/content/scene.h", "#include \"units/soldier.h\"\n");
    Write("src/app/options/cli.h", "#include \"platform/window.h\"\n");
    // app/options has a row of its own, so the first include counts as one of app/options and not
    // of app.
    Write("src/app/main.cpp", "#include \"app/options/cli.h\"\n#include \"content/scene.h\"\n");
  }
  void Write(const std::string& file, const std::string& text) {
    // An output stream does not create missing folders; without this the file would silently not
    // be written.
    std::filesystem::create_directories((temp_ / file).parent_path());
    std::ofstream(temp_ / file) << text;
  }
  int Run(std::vector<std::string> extra = {}) {
    // The table comes first and the source folder second; a README to compare may follow.
    std::vector<std::string> args{(temp_ / "table.md").string(), (temp_ / "src").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    // Both streams are emptied so that a message from an earlier run cannot satisfy a later
    // expectation.
    out.str("");
    err.str("");
    return RunCheck(args, out, err);
  }
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(LayerCheckTest, ATreeThatKeepsToItsTablePasses) {
  EXPECT_EQ(Run(), 0) << err.str();
  EXPECT_EQ(err.str(), "");
}

TEST_F(LayerCheckTest, AnIncludeAgainstTheTableFailsNamingFileLineAndDirection) {
  struct Case {
    const char* file;
    const char* include;
    const char* expected;
  };
  // The include under test is on the second line of its file, hence the 2 in the messages. The
  // cases vary its form: angle brackets, a path through the parent folder, blanks around the #,
  // and a file app/main.h that is not in the tree, so the path alone decides. The last one
  // includes nothing forbidden and fails for its folder.
  const Case cases[] = {
      {"units/bad.cpp", "#include \"content/scene.h\"", "src/units/bad.cpp:2: units may not include content (\"content/scene.h\")"},
      {"level/bad.h", "#include \"units/soldier.h\"", "src/level/bad.h:2: level may not include units (\"units/soldier.h\")"},
      {"platform/bad.h", "#include <level/path.h>", "src/platform/bad.h:2: platform may not include level (<level/path.h>)"},
      {"units/bad.cpp", "#include \"../content/scene.h\"", "units may not include content (\"../content/scene.h\")"},
      {"app/options/bad.h", "#include \"app/main.h\"", "app/options may not include app (\"app/main.h\")"},
      {"content/bad.cpp", "  #  include <SDL2/SDL_mixer.h>", "src/content/bad.cpp:2: content may not include SDL (<SDL2/SDL_mixer.h>)"},
      {"units/bad.cpp", "#include \"SDL.h\"", "units may not include SDL (\"SDL.h\")"},
      {"platform/bad.cpp", "#include <spdlog/spdlog.h>", "platform may not include spdlog (<spdlog/spdlog.h>)"},
      {"shop/bad.cpp", "#include <vector>", "src/shop/bad.cpp: its folder has no row in the layer table"},
  };
  for (const Case& c : cases) {
    const std::filesystem::path file = temp_ / "src" / c.file;
    Write("src/" + std::string(c.file), "#include <vector>\n" + std::string(c.include) + "\n");
    EXPECT_EQ(Run(), 1) << c.include;
    EXPECT_THAT(err.str(), HasSubstr(c.expected));
    // A file left behind would go on breaking the rules in the runs of the later cases.
    std::filesystem::remove(file);
  }
}

TEST_F(LayerCheckTest, ARowForAFolderThatDoesNotExistFails) {
  std::filesystem::remove_all(temp_ / "src/units");
  EXPECT_EQ(Run(), 1);
  EXPECT_THAT(err.str(), HasSubstr("src/units: the layer table has a row for this folder, which does not exist"));
}

TEST_F(LayerCheckTest, TheReadmeMustShowBothTablesAsTheyAre) {
  // Cuts off the words before the first table, as the README has to repeat only the tables.
  const std::string tables = std::string(kTable).substr(std::string(kTable).find('|'));
  Write("README.md", "# Game\n\n" + tables + "\nMore.\n");
  EXPECT_EQ(Run({(temp_ / "README.md").string()}), 0) << err.str();

  std::string changed = tables;
  changed.replace(changed.find("| `platform` | | SDL |"), 21, "| `platform` | | SDL, spdlog |");
  Write("README.md", changed);
  EXPECT_EQ(Run({(temp_ / "README.md").string()}), 1);
  EXPECT_THAT(err.str(), HasSubstr("README.md: does not show the table at"));
  EXPECT_THAT(err.str(), HasSubstr("table.md:3 as it is"));
}

TEST(LayerTable, AMalformedTableIsRefusedNamingItsLine) {
  struct Case {
    const char* table;
    const char* expected;
  };
  // A correct second table is added to every case, so that only the first can be at fault. It
  // starts with a line break, because an empty line separates the tables.
  const char* const libraries = "\n| Library | Headers |\n| --- | --- |\n| SDL | `SDL` |\n";
  const Case cases[] = {
      {"| Folder | May | Libraries |\n| --- | --- | --- |\n| `units` | `level` | |\n", "t.md:3: level has no row of its own"},
      {"| Folder | May | Libraries |\n| --- | --- | --- |\n| `units` | | GL |\n", "t.md:3: the library GL has no row of its own"},
      {"| Folder | May | Libraries |\n| --- | --- | --- |\n| `units` | |\n", "t.md:3: expected 3 columns"},
      {"| Folder | May | Libraries |\n| --- | --- | --- |\n| `units` | | |\n| `units` | | |\n", "t.md:4: a second row for units"},
      {"| Folder | May | Libraries |\n| `units` | | |\n", "t.md:1: a table needs a header row and a --- row"},
  };
  for (const Case& c : cases) {
    std::istringstream table(std::string(c.table) + libraries);
    try {
      ParseRules(table, "t.md");
      // Reached only when the parser did not throw. It records the failure and lets the remaining
      // cases run.
      ADD_FAILURE() << "accepted: " << c.table;
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.expected));
    }
  }
  std::istringstream one("| Folder | May | Libraries |\n| --- | --- | --- |\n| `units` | | |\n");
  EXPECT_THROW(ParseRules(one, "t.md"), std::runtime_error) << "the libraries' table is missing";
}

}  // namespace
}  // namespace layers
