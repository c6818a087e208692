/*
 * Checks the folder that holds the program's files: how its default path is chosen, and how files
 * in it are written, read, renamed and removed. Most tests work on a DataFolder inside a temporary
 * folder and compare a full listing afterwards, which shows leftovers as well as results. Failures
 * are provoked with real obstacles, such as a file in place of a folder or a limit on file size.
 */
#include "platform/storage/data_folder.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/scoped_env.h"
#include "platform/storage/temp_folder_fixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Every path below the folder, relative to it, so stray temporary files show up.
std::set<std::string> Listing(const fs::path& root) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // Folders are listed as well as files, so one nested file adds two names, such as "sub" and
    // "sub/save".
    names.insert(entry.path().lexically_relative(root).string());
  }
  return names;
}

TEST(DefaultDataFolderTest, PrefersAnAbsoluteXdgDataHome) {
  struct Case {
    const char* xdg_data_home;
    const char* expected;
  };
  // A relative or empty XDG_DATA_HOME is treated like an unset one, and the path then comes from
  // HOME.
  const Case cases[] = {
      {"/xdg/data", "/xdg/data/trooptrail"},
      {"xdg/relative", "/home/player/.local/share/trooptrail"},
      {"", "/home/player/.local/share/trooptrail"},
      {nullptr, "/home/player/.local/share/trooptrail"},
  };
  const ScopedEnv home("HOME", "/home/player");
  for (const Case& c : cases) {
    const ScopedEnv xdg("XDG_DATA_HOME", c.xdg_data_home);
    EXPECT_EQ(DefaultDataFolder(), fs::path(c.expected)) << (c.xdg_data_home ? c.xdg_data_home : "(unset)");
  }
}

TEST(DefaultDataFolderTest, FailsWithoutAnyHome) {
  const ScopedEnv home("HOME", nullptr);
  const ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  EXPECT_THROW(DefaultDataFolder(), std::runtime_error);
}

class DataFolderTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    folder_.emplace(temp_ / "data");
  }

  // Hides the base's member of the same name, which owns the temporary folder; temp_ still leads
  // there. This one is destroyed first, before the base deletes the files.
  std::optional<DataFolder> folder_;
};

TEST_F(DataFolderTest, CreatesTheFolderWithItsParents) {
  const DataFolder nested(temp_ / "a" / "b" / "c");
  EXPECT_TRUE(fs::is_directory(temp_ / "a" / "b" / "c"));
  EXPECT_TRUE(nested.Root().is_absolute());
}

TEST_F(DataFolderTest, ConstructionFailureNamesThePath) {
  folder_->WriteAll("occupied", "a file, not a folder");
  // A plain file already has this name, so the folder cannot be made, whatever rights the test
  // runs with.
  const fs::path root = folder_->Root() / "occupied";
  try {
    DataFolder blocked(root);
    FAIL() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(root.string()), std::string::npos) << error.what();
  }
}

TEST_F(DataFolderTest, RoundTripsContentExactly) {
  // The length is passed because the text starts with a zero byte; without it the string would end
  // there and be empty.
  std::string binary("\0\x01\xff\r\n\x80 end", 10);
  std::string large(200 * 1024, 'x');  // larger than one read
  // The zero byte sits 150 KiB in, so content cut at a terminator would come back too short.
  large[150 * 1024] = '\0';
  struct Case {
    const char* name;
    std::string content;
  };
  const Case cases[] = {
      {"text.txt", "plain text\n"},
      {"binary.bin", binary},
      {"empty", ""},
      {"large", large},
      {"nested/deeper/file.jsonl", "{}\n"},
  };
  for (const Case& c : cases) {
    folder_->WriteAll(c.name, c.content);
    EXPECT_TRUE(folder_->Exists(c.name)) << c.name;
    EXPECT_EQ(folder_->ReadAll(c.name), c.content) << c.name;
  }
}

TEST_F(DataFolderTest, OneLeadingSlashMeansTheFolder) {
  // Written with the slash and read without it, which shows that both spellings reach the same
  // file.
  folder_->WriteAll("/kzpp", "progress");
  EXPECT_EQ(folder_->ReadAll("kzpp"), "progress");
  EXPECT_EQ(folder_->PathOf("/kzpp"), folder_->Root() / "kzpp");
}

TEST_F(DataFolderTest, OverwriteKeepsOnlyTheNewContentAndNoTemporaryFiles) {
  folder_->WriteAll("save", "a much longer old content");
  folder_->WriteAll("save", "new");
  // The nested file is overwritten too, because a leftover could lie beside the target at either
  // level.
  folder_->WriteAll("sub/save", "one");
  folder_->WriteAll("sub/save", "two");
  EXPECT_EQ(folder_->ReadAll("save"), "new");
  EXPECT_EQ(folder_->ReadAll("sub/save"), "two");
  EXPECT_EQ(Listing(folder_->Root()), (std::set<std::string>{"save", "sub", "sub/save"}));
}

TEST_F(DataFolderTest, MissingFilesReadAsAbsent) {
  folder_->WriteAll("file", "x");
  EXPECT_FALSE(folder_->Exists("missing"));
  EXPECT_EQ(folder_->ReadAll("missing"), std::nullopt);
  // A path that leads through a plain file counts as missing, not as an error.
  EXPECT_EQ(folder_->ReadAll("file/below-a-file"), std::nullopt);
  EXPECT_FALSE(folder_->Remove("missing"));
}

TEST_F(DataFolderTest, ReadingAFolderThrowsNamingIt) {
  folder_->WriteAll("sub/file", "x");
  // Exists answers for files, so a folder gives false, yet reading that folder throws instead of
  // returning nullopt.
  EXPECT_FALSE(folder_->Exists("sub"));
  try {
    folder_->ReadAll("sub");
    FAIL() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find((folder_->Root() / "sub").string()), std::string::npos);
  }
}

TEST_F(DataFolderTest, RefusesNamesThatLeaveTheFolderOrNameNoFile) {
  // "a/.." stays inside the folder but names no file, and two leading slashes are refused although
  // one is allowed. The last name needs its length of 3 to keep the zero byte and what follows it.
  const std::string names[] = {"",      "/",      "//etc/passwd", "..",    "../outside", "a/../../outside",
                               "a/..",  ".",      "./",           "dir/",  std::string("a\0b", 3)};
  for (const std::string& name : names) {
    EXPECT_THROW(folder_->WriteAll(name, "x"), std::invalid_argument) << '"' << name << '"';
    EXPECT_THROW(folder_->ReadAll(name), std::invalid_argument) << '"' << name << '"';
    EXPECT_THROW(folder_->Remove(name), std::invalid_argument) << '"' << name << '"';
  }
  // The listing starts one level above the data folder, so a file written through "../outside"
  // would show up here.
  EXPECT_EQ(Listing(temp_), (std::set<std::string>{"data"}));
}

TEST_F(DataFolderTest, RemoveDeletesOneFile) {
  folder_->WriteAll("a", "1");
  folder_->WriteAll("b", "2");
  EXPECT_TRUE(folder_->Remove("a"));
  EXPECT_FALSE(folder_->Exists("a"));
  EXPECT_EQ(folder_->ReadAll("b"), "2");
}

TEST_F(DataFolderTest, RemoveAllEmptiesTheFolderButKeepsIt) {
  folder_->WriteAll("a", "1");
  folder_->WriteAll("sub/b", "2");
  folder_->RemoveAll();
  EXPECT_TRUE(fs::is_directory(folder_->Root()));
  EXPECT_TRUE(Listing(folder_->Root()).empty());
}

TEST_F(DataFolderTest, RenameReplacesTheTarget) {
  folder_->WriteAll("from", "new");
  folder_->WriteAll("to", "old");
  folder_->Rename("from", "to");
  EXPECT_EQ(Listing(folder_->Root()), (std::set<std::string>{"to"}));
  EXPECT_EQ(folder_->ReadAll("to"), "new");
  // The first rename took the source away, so repeating it has nothing to move and throws.
  EXPECT_THROW(folder_->Rename("from", "to"), std::runtime_error);
}

// Stands in for a full disk: a file-size limit fails writes part-way even for root, which
// permission bits would not stop.
class FileSizeLimit {
 public:
  // Both the limit and the signal setting apply to the whole process, so other files written while
  // this object lives are limited too. Keep its scope small.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);  // report EFBIG instead of killing the process
    rlimit limited = old_;
    // Lowering just the soft limit leaves the hard one in place, which lets the destructor raise
    // it again without special rights.
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    // The handler comes back after the limit is lifted. In the other order, a large write in
    // between could raise the signal with its old effect.
    std::signal(SIGXFSZ, old_handler_);
  }
  // A copy would restore the old settings a second time, perhaps while another limit is in force.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*old_handler_)(int) = nullptr;
};

TEST_F(DataFolderTest, FailedWriteKeepsTheOldContent) {
  folder_->WriteAll("save", "old progress");
  // 65536 bytes against a limit of 4096, so the write fails part-way, while the old 12 bytes were
  // stored before the limit applied.
  const std::string too_large(64 * 1024, 'n');
  // Lives outside the block so that the checks, and what gtest prints for them, come after the
  // limit has ended.
  std::optional<std::string> error;
  {
    const FileSizeLimit limit(4096);
    try {
      folder_->WriteAll("save", too_large);
    } catch (const std::runtime_error& e) {
      error = e.what();
    }
  }
  ASSERT_TRUE(error.has_value()) << "the write did not fail";
  EXPECT_NE(error->find((folder_->Root() / "save").string()), std::string::npos) << *error;
  EXPECT_EQ(folder_->ReadAll("save"), "old progress");
  EXPECT_EQ(Listing(folder_->Root()), (std::set<std::string>{"save"}));
}

TEST_F(DataFolderTest, WriteOverAFolderFailsAndLeavesNoTemporaryFile) {
  // Writing the inner file turns "save" into a folder that is not empty, so no file can take its
  // name.
  folder_->WriteAll("save/inner", "x");
  EXPECT_THROW(folder_->WriteAll("save", "content"), std::runtime_error);
  EXPECT_EQ(Listing(folder_->Root()), (std::set<std::string>{"save", "save/inner"}));
}

}  // namespace
}  // namespace engine
