/*
 * Checks that an id found in the data folder is kept when it is a lower-case version-4 UUID, and
 * otherwise replaced by a new one that is also stored. A separate test covers the form of freshly
 * made UUIDs.
 */
#include "platform/services/stored_id.h"

#include <optional>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "platform/services/service_test_support.h"
#include "platform/storage/temp_folder_fixture.h"

namespace engine {
namespace {

using StoredIdTest = TempFolderTest;

TEST_F(StoredIdTest, KeepsAStoredIdAndReplacesAnythingElse) {
  const std::string kept = "1b4e28ba-2fa1-4d2b-a83f-6c1e1e5b0a1f";
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    bool keeps;
  };
  // "not version 4" differs from the kept id in one digit, the 1 that opens its third group.
  const Case cases[] = {
      {"missing", std::nullopt, false},
      {"kept", kept, true},
      {"empty", "", false},
      {"trailing newline", kept + "\n", false},
      {"upper case", "1B4E28BA-2FA1-4D2B-A83F-6C1E1E5B0A1F", false},
      {"not version 4", "1b4e28ba-2fa1-1d2b-a83f-6c1e1e5b0a1f", false},
  };
  const DataFolder folder(temp_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows use the same file, so a row that stores nothing would otherwise find an earlier
    // row's id.
    folder.Remove("id");
    if (c.stored) folder.WriteAll("id", *c.stored);
    const std::string id = StoredId(folder, "id");
    EXPECT_TRUE(std::regex_match(id, std::regex(kUuidPattern))) << id;
    if (c.keeps) {
      EXPECT_EQ(id, kept);
    }
    EXPECT_EQ(folder.ReadAll("id"), id) << "what is handed out is what is stored";
  }
}

TEST(RandomUuidTest, IsAVersion4UuidAndDiffersEachTime) {
  const std::string first = RandomUuid();
  EXPECT_TRUE(std::regex_match(first, std::regex(kUuidPattern))) << first;
  EXPECT_NE(RandomUuid(), first);
}

}  // namespace
}  // namespace engine
