/*
 * Runs the link opener against a real shell script that records its arguments in a file, so the
 * tests see what a started program receives. Each test makes the script, opens links and then
 * waits for that file to appear. The tests also cover links that must be refused, a program that
 * cannot start, and the cleanup of finished child processes, which is read from /proc.
 */
#include "platform/services/link_opener.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/log_capture.h"
#include "platform/storage/temp_folder_fixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The processes whose parent is this one, from /proc.
std::vector<int> Children() {
  std::vector<int> children;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string text;
    // Skips entries without a readable stat line, such as plain files or a process that has just
    // ended.
    if (!std::getline(stat, text)) continue;
    // "pid (name) state ppid ...", where the name may hold spaces and parentheses.
    std::istringstream rest(text.substr(text.rfind(')') + 1));
    // For "812 (my (x) app) S 40", the text after the last parenthesis is " S 40", giving state S
    // and parent 40. The stoi below reads 812 and stops at the space.
    char state = 0;
    int parent = 0;
    if (rest >> state >> parent && parent == ::getpid()) children.push_back(std::stoi(text));
  }
  return children;
}

// An opener that writes its argument count and each argument in <> to `argv`, after a pause.
class LinkOpenerTest : public TempFolderTest {
 protected:
  // The script writes to a .tmp file and renames it, so the file the tests wait for appears only
  // when complete. The pause goes to sleep as text, in seconds.
  fs::path MakeOpener(const char* pause) {
    const fs::path script = temp_ / "opener.sh";
    std::ofstream(script) << "#!/bin/sh\n"
                          << "sleep " << pause << "\n"
                          << "out='" << Argv().string() << "'\n"
                          << "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '<%s>\\n' \"$a\"; done; }"
                          << " > \"$out.tmp\"\n"
                          << "mv \"$out.tmp\" \"$out\"\n";
    fs::permissions(script, fs::perms::owner_all);
    return script;
  }
  fs::path Argv() const { return temp_ / "argv"; }

  // What the opener wrote, once it has; "" after 10 s without.
  std::string AwaitArgv() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(Argv()) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::ostringstream text;
    text << std::ifstream(Argv()).rdbuf();
    return text.str();
  }
};

TEST_F(LinkOpenerTest, TheLinkArrivesAsOneUntouchedArgument) {
  const LinkOpener opener(MakeOpener("0").string());
  const char* links[] = {
      "https://trooptrail.example/privacy",
      "HTTP://TROOPTRAIL.EXAMPLE/",
      "https://trooptrail.example/a b \"c\" 'd' ;rm -rf ~; $(id) `id` | cat &",
  };
  for (const char* link : links) {
    SCOPED_TRACE(link);
    // Without this, AwaitArgv would return at once with the previous link's output.
    fs::remove(Argv());
    ASSERT_TRUE(opener.Open(link));
    // The leading 1 is the argument count. A link that went through a shell would be split at its
    // spaces or have its $(id) replaced, and would not match.
    EXPECT_EQ(AwaitArgv(), std::string("1\n<") + link + ">\n");
  }
}

TEST_F(LinkOpenerTest, ReturnsWhileTheOpenerRunsAndReapsItAfterwards) {
  const LinkOpener opener(MakeOpener("1").string());
  ASSERT_TRUE(opener.Open("https://trooptrail.example/store"));
  // The script sleeps for a second before it writes, so the file can exist here only if Open
  // blocked until the script ended.
  EXPECT_FALSE(fs::exists(Argv())) << "Open waited for the opener";
  EXPECT_FALSE(AwaitArgv().empty());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The script's output appears before its process has ended and been reaped, so the child list is
  // polled. A zombie still has an entry in /proc and would keep the list from emptying.
  while (!Children().empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(Children().empty()) << "the finished opener was left a zombie";
}

TEST_F(LinkOpenerTest, RefusesAnythingButWebLinks) {
  const LinkOpener opener(MakeOpener("0").string());
  const char* links[] = {
      "", "https://", "file:///etc/passwd", "javascript:alert(1)", "mailto:team@trooptrail.example",
      "ftp://trooptrail.example/", "--help", " https://trooptrail.example/",
  };
  for (const char* link : links) {
    SCOPED_TRACE(link);
    LogCapture capture;
    EXPECT_FALSE(opener.Open(link));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not an http or https link"));
  }
}

TEST_F(LinkOpenerTest, AnOpenerThatCannotStartIsAFailure) {
  const LinkOpener opener((temp_ / "no-such-opener").string());
  LogCapture capture;
  EXPECT_FALSE(opener.Open("https://trooptrail.example/"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Cannot start"));
}

}  // namespace
}  // namespace engine
