/*
 * Checks the command line parser through two tables, one of argument lists with the options they
 * must give and one of lists with the exact error they must raise. Each row goes through
 * `ParseCommandLine` by itself and is traced by its arguments, so a failure names the row.
 * Together the tables fix both ways of writing a value, the edges of the number ranges and the
 * wording users see.
 */
#include "app/options/command_line.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tt {
namespace {

using engine::LogLevel;

// The views point at string literals, which live as long as the program, so rows can be kept and
// passed on freely.
struct GoodCase {
  std::vector<std::string_view> arguments;
  // Fields a row does not name keep their defaults. As the whole struct is compared, a row also
  // fails when its option changes a field it should leave alone.
  Options expected;
};

TEST(CommandLineTest, ReadsEveryOptionInBothForms) {
  // Rows sit at the edges where they can: 4294967295 is the largest 32-bit seed, 9000000000 frames
  // need more than 32 bits, and /tmp/a=b shows that only the first '=' splits name from value. The
  // empty list must give plain defaults.
  const GoodCase cases[] = {
      {{}, {}},
      {{"--headless"}, {.headless = true}},
      {{"--data-dir", "/tmp/tt"}, {.dataDir = "/tmp/tt"}},
      {{"--data-dir=/tmp/a=b"}, {.dataDir = "/tmp/a=b"}},
      {{"--seed", "0"}, {.seed = 0}},
      {{"--seed=4294967295"}, {.seed = 4294967295u}},
      {{"--frames", "120"}, {.frames = 120}},
      {{"--frames=9000000000"}, {.frames = 9000000000}},
      {{"--seconds", "2.5"}, {.seconds = 2.5}},
      {{"--seconds=1e-3"}, {.seconds = 0.001}},
      {{"--window", "540x960"}, {.window = WindowSize{540, 960}}},
      {{"--window=1080x1920"}, {.window = WindowSize{1080, 1920}}},
      {{"--screenshot", "shot.png"}, {.screenshot = "shot.png"}},
      {{"--remote-config=https://example.com/c.json?v=2"}, {.remoteConfig = "https://example.com/c.json?v=2"}},
      {{"--clear-all-game-files"}, {.clearAllGameFiles = true}},
      {{"--consent", "agree"}, {.consent = Consent::Agree}},
      {{"--consent=decline"}, {.consent = Consent::Decline}},
      {{"--ads", "fill"}, {.ads = engine::AdFill::Fill}},
      {{"--ads", "nofill"}, {.ads = engine::AdFill::NoFill}},
      {{"--ads", "dismiss"}, {.ads = engine::AdFill::Dismiss}},
      {{"--ads=fail"}, {.ads = engine::AdFill::Fail}},
      {{"--autoplay", "3"}, {.autoplay = 3}},
      {{"--log-level", "debug"}, {.logLevel = LogLevel::Debug}},
      {{"--log-level=off"}, {.logLevel = LogLevel::Off}},
      {{"--help"}, {.help = true}},
      {{"--record", "frames"}, {.record = "frames"}},
      {{"--record=/tmp/r", "--record-every", "4"}, {.record = "/tmp/r", .recordEvery = 4}},
      // A value that looks like a negative number is still a value.
      {{"--screenshot", "-"}, {.screenshot = "-"}},
      {{"--headless", "--frames", "120", "--data-dir", "d", "--seed=7"},
       {.headless = true, .dataDir = "d", .seed = 7, .frames = 120}},
  };
  for (const GoodCase& c : cases) {
    const std::string line = testing::PrintToString(c.arguments);
    SCOPED_TRACE(line);
    Options parsed;
    // A throw here ends the test, so rows after a rejected one are not tried; a wrong result below
    // is only recorded and the loop goes on.
    ASSERT_NO_THROW(parsed = ParseCommandLine(c.arguments));
    // A plain truth check prints no field values, so the trace is what tells which row differed.
    EXPECT_TRUE(parsed == c.expected);
  }
}

// The message is the complete text of the error, without the program name that the game puts
// before it on stderr.
struct BadCase {
  std::vector<std::string_view> arguments;
  std::string message;
};

TEST(CommandLineTest, NamesWhatIsWrong) {
  // Several rows are neighbours of accepted ones. The seed 4294967296 is one past the top, and
  // 99999999999999999999 does not fit in 64 bits. After --data-dir, the word --headless is not
  // taken as a value, but the -5 after --frames is, and then fails the range. Repeating an option
  // is an error even with the same value, and the last rows cover options that clash or need one
  // another.
  const BadCase cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--bogus=1"}, "unknown option '--bogus'"},
      {{"-h"}, "unknown option '-h'"},
      {{"level1"}, "unexpected argument 'level1'"},
      {{"--frames"}, "option '--frames' needs a value"},
      {{"--frames="}, "option '--frames' needs a value"},
      {{"--data-dir", "--headless"}, "option '--data-dir' needs a value"},
      {{"--headless=yes"}, "option '--headless' takes no value"},
      {{"--frames", "1", "--frames", "2"}, "option '--frames' given twice"},
      {{"--seed=1", "--seed", "1"}, "option '--seed' given twice"},
      {{"--headless", "--headless"}, "option '--headless' given twice"},
      {{"--frames", "0"}, "invalid value '0' for '--frames': expected a positive whole number"},
      {{"--frames", "-5"}, "invalid value '-5' for '--frames': expected a positive whole number"},
      {{"--frames", "12x"}, "invalid value '12x' for '--frames': expected a positive whole number"},
      {{"--frames", "1.5"}, "invalid value '1.5' for '--frames': expected a positive whole number"},
      {{"--frames", "99999999999999999999"},
       "invalid value '99999999999999999999' for '--frames': expected a positive whole number"},
      {{"--autoplay", "0"}, "invalid value '0' for '--autoplay': expected a positive whole number"},
      {{"--seed", "4294967296"}, "invalid value '4294967296' for '--seed': expected a whole number from 0 to 4294967295"},
      {{"--seed", "-1"}, "invalid value '-1' for '--seed': expected a whole number from 0 to 4294967295"},
      {{"--seconds", "0"}, "invalid value '0' for '--seconds': expected a positive number of seconds"},
      {{"--seconds", "-2"}, "invalid value '-2' for '--seconds': expected a positive number of seconds"},
      {{"--seconds", "inf"}, "invalid value 'inf' for '--seconds': expected a positive number of seconds"},
      {{"--seconds", "nan"}, "invalid value 'nan' for '--seconds': expected a positive number of seconds"},
      {{"--seconds", "2s"}, "invalid value '2s' for '--seconds': expected a positive number of seconds"},
      {{"--window", "540"}, "invalid value '540' for '--window': expected WIDTHxHEIGHT in positive whole pixels, like 540x960"},
      {{"--window", "540x"}, "invalid value '540x' for '--window': expected WIDTHxHEIGHT in positive whole pixels, like 540x960"},
      {{"--window", "x960"}, "invalid value 'x960' for '--window': expected WIDTHxHEIGHT in positive whole pixels, like 540x960"},
      {{"--window", "0x960"}, "invalid value '0x960' for '--window': expected WIDTHxHEIGHT in positive whole pixels, like 540x960"},
      {{"--window", "540x960x2"},
       "invalid value '540x960x2' for '--window': expected WIDTHxHEIGHT in positive whole pixels, like 540x960"},
      {{"--window", "540X960"}, "invalid value '540X960' for '--window': expected WIDTHxHEIGHT in positive whole pixels, like 540x960"},
      {{"--consent", "yes"}, "invalid value 'yes' for '--consent': expected agree or decline"},
      {{"--ads", "none"}, "invalid value 'none' for '--ads': expected fill, nofill, dismiss or fail"},
      {{"--log-level", "INFO"}, "invalid value 'INFO' for '--log-level': expected debug, info, warning, error or off"},
      {{"--record", "r", "--record-every", "0"}, "invalid value '0' for '--record-every': expected a positive whole number"},
      {{"--record", "r", "--record-every=two"}, "invalid value 'two' for '--record-every': expected a positive whole number"},
      {{"--record"}, "option '--record' needs a value"},
      {{"--headless", "--record", "r"}, "option '--record' needs a window: drop '--headless'"},
      {{"--record-every", "3"}, "option '--record-every' needs '--record'"},
  };
  for (const BadCase& c : cases) {
    const std::string line = testing::PrintToString(c.arguments);
    SCOPED_TRACE(line);
    // Another exception type is not caught here and fails the whole test, so the parser must
    // report each of these as a `CommandLineError`.
    try {
      ParseCommandLine(c.arguments);
      // Reached only when nothing was thrown. The failure is not fatal, so the remaining rows
      // still run.
      ADD_FAILURE() << "accepted";
    } catch (const CommandLineError& error) {
      // One side is a std::string, so the texts are compared and not the pointers.
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace tt
