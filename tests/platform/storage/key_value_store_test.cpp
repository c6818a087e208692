/*
 * Checks a store of int and string values kept in one file of the data folder. Setters and
 * deletions change the store in memory, and Save is what carries them to the file, so the tests
 * open a second store on the same folder to see what was really written. A file that cannot be
 * used is moved to a name ending in ".bad" with a warning, and the store starts empty.
 */
#include "platform/storage/key_value_store.h"

#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/log/log_capture.h"
#include "platform/storage/temp_folder_fixture.h"

namespace engine {
namespace {

class KeyValueStoreTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    folder_.emplace(temp_ / "data");
  }

  // A fresh store over the same file, as after a restart.
  KeyValueStore Reopen() const { return KeyValueStore(*folder_); }

  // Hides the base's folder_, the temporary folder itself. SetUp has to fill this before Reopen
  // may dereference it.
  std::optional<DataFolder> folder_;
};

TEST_F(KeyValueStoreTest, SavedValuesSurviveAReopen) {
  {
    KeyValueStore store = Reopen();
    store.SetInt("coins", 1250);
    store.SetInt("lowest", std::numeric_limits<int>::min());
    store.SetInt("highest", std::numeric_limits<int>::max());
    // Quotes, a line break and letters outside ASCII all have to survive being written as JSON and
    // parsed again.
    store.SetString("name", "Ünïcode \"quoted\"\n");
    store.SetString("empty", "");
    store.Save();
  }
  const KeyValueStore store = Reopen();
  EXPECT_EQ(store.GetInt("coins"), 1250);
  EXPECT_EQ(store.GetInt("lowest"), std::numeric_limits<int>::min());
  EXPECT_EQ(store.GetInt("highest"), std::numeric_limits<int>::max());
  EXPECT_EQ(store.GetString("name"), "Ünïcode \"quoted\"\n");
  EXPECT_TRUE(store.HasKey("empty"));
  // A stored empty string is a value, so the fallback is not used.
  EXPECT_EQ(store.GetString("empty", "fallback"), "");
}

TEST_F(KeyValueStoreTest, MissingKeysAndOtherTypesReadAsTheDefault) {
  KeyValueStore store = Reopen();
  store.SetInt("level", 3);
  store.SetString("skin", "red");
  EXPECT_EQ(store.GetInt("absent"), 0);
  EXPECT_EQ(store.GetInt("absent", 9), 9);
  EXPECT_EQ(store.GetString("absent"), "");
  EXPECT_EQ(store.GetString("level", "none"), "none");
  EXPECT_EQ(store.GetInt("skin", -1), -1);

  // A key holds one value of one type: the text replaces the number 3, so GetInt now falls back to
  // -1.
  store.SetString("level", "three");
  EXPECT_EQ(store.GetInt("level", -1), -1);
  EXPECT_EQ(store.GetString("level"), "three");
}

TEST_F(KeyValueStoreTest, UnsavedChangesAreLostOnReopen) {
  {
    KeyValueStore store = Reopen();
    store.SetInt("kept", 1);
    store.Save();
    store.SetInt("kept", 2);
    store.SetInt("unsaved", 5);
    // Nothing after the last Save reaches the file, neither the 2 nor this deletion, so the
    // reopened store reads 1.
    store.DeleteAll();
  }
  const KeyValueStore store = Reopen();
  EXPECT_EQ(store.GetInt("kept"), 1);
  EXPECT_FALSE(store.HasKey("unsaved"));
}

TEST_F(KeyValueStoreTest, DeletionsPersistOnceSaved) {
  {
    KeyValueStore store = Reopen();
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.Save();
    store.DeleteKey("a");
    // Deleting a key that was never set is allowed and changes nothing.
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("a"));
    store.Save();
  }
  KeyValueStore store = Reopen();
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetInt("b"), 2);
  store.DeleteAll();
  store.Save();
  EXPECT_FALSE(Reopen().HasKey("b"));
}

TEST_F(KeyValueStoreTest, UsesTheFileNameGiven) {
  KeyValueStore store(*folder_, "/kzpp");
  store.SetInt("x", 1);
  store.Save();
  EXPECT_TRUE(folder_->Exists("kzpp"));
  EXPECT_FALSE(folder_->Exists("prefs.json"));
  EXPECT_EQ(KeyValueStore(*folder_, "kzpp").GetInt("x"), 1);
}

TEST_F(KeyValueStoreTest, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
  // Several entries are valid JSON that the store cannot hold: 4294967296 is 2 to the power of 32,
  // and -2147483649 is one below the smallest 32-bit int. One bad entry rejects the whole file, so
  // "coins" is dropped along with "flag".
  const char* contents[] = {
      "",
      "not json",
      "{\"coins\": 5",
      "[1, 2]",
      "{\"coins\": 1.5}",
      "{\"coins\": [1]}",
      "{\"coins\": 4294967296}",
      "{\"coins\": -2147483649}",
      "{\"coins\": 5, \"flag\": true}",
      "{\"text\": \"\xff\"}",
  };
  for (const char* content : contents) {
    folder_->WriteAll("prefs.json", content);
    LogCapture capture;

    KeyValueStore store = Reopen();

    EXPECT_FALSE(store.HasKey("coins")) << content;
    EXPECT_FALSE(folder_->Exists("prefs.json")) << content;
    // From the second round on, a ".bad" file from the round before is already there and has to be
    // replaced.
    EXPECT_EQ(folder_->ReadAll("prefs.json.bad"), content);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "prefs.json.bad")) << content;
    store.SetInt("coins", 7);
    store.Save();
    EXPECT_EQ(Reopen().GetInt("coins"), 7) << content;
  }
}

TEST_F(KeyValueStoreTest, UnreadableFileIsKeptAside) {
  folder_->WriteAll("prefs.json/inside", "x");  // a folder where the file should be
  LogCapture capture;
  KeyValueStore store = Reopen();
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "prefs.json.bad"));
  EXPECT_EQ(folder_->ReadAll("prefs.json.bad/inside"), "x");
  store.SetInt("coins", 1);
  store.Save();
  EXPECT_EQ(Reopen().GetInt("coins"), 1);
}

TEST_F(KeyValueStoreTest, SavingATextThatIsNotUtf8Fails) {
  KeyValueStore store = Reopen();
  // The byte 0xff never occurs in UTF-8. The setter takes it without complaint, and the error
  // comes from Save.
  store.SetString("name", "\xff");
  EXPECT_THROW(store.Save(), std::runtime_error);
}

}  // namespace
}  // namespace engine
