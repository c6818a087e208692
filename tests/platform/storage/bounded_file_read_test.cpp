/*
 * Checks reading a whole file under a byte limit, and the reason given when a read is refused. The
 * tests compare exact reasons, which the fixture takes from the exception.
 */
#include "platform/storage/bounded_file_read.h"

#include <sys/stat.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/storage/temp_folder_fixture.h"

namespace engine {
namespace {

class BoundedFileReadTest : public TempFolderTest {
 protected:
  std::filesystem::path Write(const char* name, const std::string& content) const {
    const std::filesystem::path path = temp_ / name;
    // The unnamed stream closes at the end of this statement, so the content is written out before
    // a test reads the path.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  // The reason the read gave, or "" when it succeeded.
  static std::string Refusal(const std::filesystem::path& path, std::size_t maxBytes) {
    try {
      ReadBoundedFile(path, maxBytes);
      return "";
    } catch (const std::runtime_error& error) {
      return error.what();
    }
  }
};

TEST_F(BoundedFileReadTest, ReadsUpToTheLimitExactly) {
  const std::string content(100, 'x');
  EXPECT_EQ(ReadBoundedFile(Write("at_limit", content), 100), content);
  EXPECT_EQ(ReadBoundedFile(Write("empty", ""), 100), "");
  EXPECT_EQ(Refusal(Write("over_limit", content + "x"), 100), "larger than 100 bytes");
}

TEST_F(BoundedFileReadTest, RefusesWhatIsNotARegularFileWithoutBlocking) {
  // Opening a pipe to read normally waits for a writer. None exists here, so a plain open would
  // hang the test.
  ASSERT_EQ(::mkfifo((temp_ / "pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(temp_ / "folder");
  EXPECT_EQ(Refusal(temp_ / "pipe", 100), "not a regular file");
  EXPECT_EQ(Refusal(temp_ / "folder", 100), "not a regular file");
  EXPECT_EQ(Refusal("/dev/zero", 100), "not a regular file");
  EXPECT_EQ(Refusal(temp_ / "missing", 100), "No such file or directory");
}

}  // namespace
}  // namespace engine
