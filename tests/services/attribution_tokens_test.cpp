/*
 * Checks that each attribution token table is accepted as shipped and refused when its entries do
 * not match what its reader expects. A table of cases names a settings key, an edit to make there
 * and the text the error must hold. For each case the shipped settings are copied, edited, written
 * to a temporary file and loaded again, so the readers go through the same loading path as with a
 * real file.
 */
#include "services/attribution_tokens.h"

#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/configuration_fixture.h"
#include "platform/services/deployment_settings.h"

namespace tt {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The shipped settings with one table changed, read with the reader of that table.
TEST(AttributionTokensTest, ATableWhoseKeysAreNotTheMilestonesIsRefusedByName) {
  // One edit to one table. The change receives only the value under the key, not the whole
  // settings document.
  struct Case {
    const char* name;
    const char* key;
    std::function<void(nlohmann::json&)> change;
    const char* problem;  // empty: read without error
  };
  // Picks the reader by key and drops its result, as only the exception matters. A key with no
  // branch here reads nothing, so a new table needs its own line.
  const auto read = [](const engine::DeploymentSettings& settings, std::string_view key) {
    if (key == "attribution_level_reached_tokens") AttributionTokens::ReadLevelReached(settings);
    if (key == "attribution_skin_unlocked_tokens") AttributionTokens::ReadSkinUnlocked(settings);
    if (key == "attribution_collected_coins_tokens") AttributionTokens::ReadCollectedCoins(settings);
  };
  const auto nothing = [](nlohmann::json&) {};
  // Objects are edited by milestone and the skin list by position. Dropping the last skin token
  // gives 15 and adding one gives 17, so the shipped list holds 16.
  const Case cases[] = {
      {"shipped levels", "attribution_level_reached_tokens", nothing, ""},
      {"shipped skins", "attribution_skin_unlocked_tokens", nothing, ""},
      {"shipped coins", "attribution_collected_coins_tokens", nothing, ""},
      {"level 100 missing", "attribution_level_reached_tokens", [](nlohmann::json& t) { t.erase("100"); },
       "no token for 100"},
      {"level 51 added", "attribution_level_reached_tokens", [](nlohmann::json& t) { t["51"] = "zz51zz"; },
       "\"51\""},
      {"coins 550000 added", "attribution_collected_coins_tokens", [](nlohmann::json& t) { t["550000"] = "zz55zz"; },
       "\"550000\""},
      {"coins 10000000 missing", "attribution_collected_coins_tokens", [](nlohmann::json& t) { t.erase("10000000"); },
       "no token for 10000000"},
      {"a skin token missing", "attribution_skin_unlocked_tokens", [](nlohmann::json& t) { t.erase(t.size() - 1); },
       "15 tokens"},
      {"a skin token added", "attribution_skin_unlocked_tokens", [](nlohmann::json& t) { t.push_back("zz17zz"); },
       "17 tokens"},
  };
  engine::TempFolder temp;
  nlohmann::json shipped;
  std::ifstream(std::filesystem::path(TT_SOURCE_DATA) / "settings" / "deployment.json") >> shipped;
  const auto file = temp.path() / "deployment.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy each time, so one case's edit does not reach the next.
    nlohmann::json changed = shipped;
    c.change(changed.at(c.key));
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // settings read it.
    std::ofstream(file) << changed.dump();
    const engine::DeploymentSettings settings(file);
    std::string error;
    // Only the table's reader is inside the try; an exception while loading the file is not taken
    // for the expected refusal.
    try {
      read(settings, c.key);
    } catch (const std::runtime_error& e) {
      error = e.what();
    }
    // The message must name the key in quotes, the file's path and the problem, so that whoever
    // edits the settings can find the entry.
    if (*c.problem) {
      EXPECT_THAT(error, AllOf(HasSubstr(std::string("\"") + c.key + "\""), HasSubstr(file.string()),
                               HasSubstr(c.problem)));
    } else {
      EXPECT_EQ(error, "");
    }
  }
}

}  // namespace
}  // namespace tt
