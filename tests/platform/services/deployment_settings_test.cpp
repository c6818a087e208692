/*
 * Checks the reader of a JSON settings file in two ways: against small files written to a
 * temporary folder, and against the settings file in the source tree. The temporary cases cover
 * the three getters and then the errors, where the exception text has to carry the file path and,
 * for a bad key, the key in quotes. The last test reads the real file through the same getters, so
 * a key that is dropped, retyped or given a malformed token there fails here.
 */
#include "platform/services/deployment_settings.h"

#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/storage/temp_folder_fixture.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class DeploymentSettingsTest : public TempFolderTest {
 protected:
  std::filesystem::path Write(const std::string& content) {
    const auto path = temp_ / "deployment.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the path is handed out.
    std::ofstream(path) << content;
    return path;
  }
};

// The message of what `call` throws, or "" when it does not throw std::runtime_error.
template <class Call>
std::string ErrorOf(Call&& call) {
  // An exception of another type passes through and fails the running test. The "" for no
  // exception fails the callers too, since it cannot contain the path they look for.
  try {
    call();
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

TEST_F(DeploymentSettingsTest, ReadsStringsObjectsAndArrays) {
  const DeploymentSettings settings(Write(R"({
    "ad_service_key": "local-test-network",
    "attribution_event_tokens": {"level_completed": "lc4m8s", "skin_bought": "sk9d3h"},
    "test_device_ids": ["a", "b"]
  })"));
  EXPECT_EQ(settings.GetString("ad_service_key"), "local-test-network");
  EXPECT_EQ(settings.GetStringMap("attribution_event_tokens"),
            (std::map<std::string, std::string>{{"level_completed", "lc4m8s"}, {"skin_bought", "sk9d3h"}}));
  EXPECT_EQ(settings.GetStringList("test_device_ids"), (std::vector<std::string>{"a", "b"}));
}

TEST_F(DeploymentSettingsTest, AFileThatIsMissingOrNotAnObjectNamesTheFile) {
  struct Case {
    const char* name;
    std::optional<std::string> content;
  };
  const Case cases[] = {
      {"missing", std::nullopt},
      {"empty", ""},
      {"malformed", R"({"ad_service_key": )"},
      {"array", R"(["ad_service_key"])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case wrote. Without it a "missing" case placed after another would
    // find a file; removing an absent file is not an error.
    std::filesystem::remove(temp_ / "deployment.json");
    const auto path = c.content ? Write(*c.content) : temp_ / "deployment.json";
    // Braces are needed here: with parentheses the statement would declare a new variable called
    // path instead of building settings from it.
    EXPECT_THAT(ErrorOf([&] { DeploymentSettings{path}; }), HasSubstr(path.string()));
  }
}

TEST_F(DeploymentSettingsTest, AKeyThatIsMissingOrOfTheWrongTypeNamesTheFileAndTheKey) {
  // "map" and "list" have the right outer type but hold a number inside, so the getters must check
  // each element and not just the container.
  const auto path = Write(R"({"number": 3, "map": {"a": 1}, "list": ["a", 2], "text": "x"})");
  const DeploymentSettings settings(path);
  struct Case {
    const char* key;
    std::function<void(const DeploymentSettings&, const char*)> get;
  };
  const auto string = [](const DeploymentSettings& s, const char* key) { s.GetString(key); };
  const auto map = [](const DeploymentSettings& s, const char* key) { s.GetStringMap(key); };
  const auto list = [](const DeploymentSettings& s, const char* key) { s.GetStringList(key); };
  const Case cases[] = {
      {"absent", string}, {"absent", map}, {"absent", list}, {"number", string},
      {"text", map},      {"map", map},    {"text", list},   {"list", list},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The key is looked for with its quotes, so a plain word such as list or map elsewhere in the
    // message does not count as naming it.
    EXPECT_THAT(ErrorOf([&] { c.get(settings, c.key); }),
                AllOf(HasSubstr(path.string()), HasSubstr(std::string("\"") + c.key + "\"")));
  }
}

// Attribution tokens: app tokens are 12 characters, event tokens 6, all lower-case letters and digits.
bool IsToken(const std::string& token, std::size_t length = 6) {
  if (token.size() != length) return false;
  for (const char c : token) {
    // The casts matter because the character functions are undefined for negative char values. As
    // an example, "lc4m8s" passes, while "Lc4m8s" stops at the capital.
    if (!std::isdigit(static_cast<unsigned char>(c)) && !std::islower(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

TEST(ShippedDeploymentSettingsTest, HoldEveryKeyTheGameReads) {
  const DeploymentSettings settings(std::filesystem::path(TT_SOURCE_DATA) / "settings" / "deployment.json");
  EXPECT_FALSE(settings.GetString("ad_service_key").empty());
  EXPECT_FALSE(settings.GetString("rewarded_ad_unit_default").empty());
  EXPECT_EQ(settings.GetString("attribution_environment"), "sandbox");
  EXPECT_TRUE(IsToken(settings.GetString("attribution_app_token"), 12));
  // One set is shared by all the event keys below, so a token used under two different keys is
  // caught as well as one repeated within a key.
  std::set<std::string> eventTokens;
  const auto addEventToken = [&](const std::string& token, const std::string& where) {
    EXPECT_TRUE(IsToken(token)) << where;
    EXPECT_TRUE(eventTokens.insert(token).second) << where << " repeats " << token;
  };
  for (const char* key : {"attribution_level_reached_tokens",
                          "attribution_collected_coins_tokens"}) {
    const auto tokens = settings.GetStringMap(key);
    EXPECT_FALSE(tokens.empty()) << key;
    for (const auto& [name, token] : tokens) addEventToken(token, std::string(key) + "." + name);
  }
  for (const std::string& token : settings.GetStringList("attribution_skin_unlocked_tokens")) {
    addEventToken(token, "attribution_skin_unlocked_tokens");
  }
  for (const char* key : {"attribution_rv_watched_token", "attribution_all_skins_unlocked_token"}) {
    addEventToken(settings.GetString(key), key);
  }
  for (const char* key : {"privacy_policy_url", "maker_site_url", "store_page_url"}) {
    EXPECT_THAT(settings.GetString(key), testing::StartsWith("https://")) << key;
  }
  // An empty list is fine here; the key only has to exist and hold strings.
  EXPECT_NO_THROW(settings.GetStringList("test_device_ids"));
}

}  // namespace
}  // namespace engine
