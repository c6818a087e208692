/*
 * Checks which stored data a full clear removes from the save folder and the key store, and that
 * play records survive it.
 */
#include <gtest/gtest.h>

#include "foundation/configuration_fixture.h"
#include "platform/log/log_capture.h"
#include "platform/storage/key_value_store.h"

namespace tt::test {
namespace {

using ClearAllGameFilesTest = ConfigurationTest;

TEST_F(ClearAllGameFilesTest, RemovesTheSaveFileTheStoredRemoteValuesAndEveryStoredKeyAndSaysSo) {
  // The first round deletes kzpp, so the second clears a folder that really has no save file.
  for (const bool hasSave : {true, false}) {
    if (hasSave) app.persistentData().WriteAll("kzpp", "progress");
    app.persistentData().WriteAll("analytics.jsonl", "{}");
    app.persistentData().WriteAll("remote_config_fetched.json", "{}");
    app.persistentData().WriteAll("remote_config_active.json", "{}");
    app.prefs().SetInt("WasRated", 1);
    app.prefs().SetString("NextRateUs", "later");
    app.prefs().Save();
    // Made anew in each round, so the second round needs its own message.
    engine::LogCapture log;

    GameplayConfiguration::ClearAllGameFiles();

    EXPECT_FALSE(app.persistentData().Exists("kzpp"));
    EXPECT_FALSE(app.persistentData().Exists("remote_config_fetched.json") ||
                 app.persistentData().Exists("remote_config_active.json"))
        << "a value fetched once goes too";
    EXPECT_TRUE(app.persistentData().Exists("analytics.jsonl")) << "the records of play stay";
    EXPECT_FALSE(app.prefs().HasKey("WasRated"));
    // A second store opened on the same folder shows what was written to disk, not what
    // app.prefs() holds in memory.
    const engine::KeyValueStore reopened(app.persistentData());
    EXPECT_FALSE(reopened.HasKey("WasRated") || reopened.HasKey("NextRateUs")) << "the empty store was not saved";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "All data cleared!"));
  }
}

}  // namespace
}  // namespace tt::test
