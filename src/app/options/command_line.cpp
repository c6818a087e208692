/*
 * Turns argument strings into Options through one table, whose rows hold a name, a value
 * placeholder, a help line and a function that stores the value. The parse loop finds the row for
 * an argument, settles where its value comes from and lets the row's function convert and store
 * it. The help text is printed from the same rows, so a new row shows up in both. A refusal is
 * thrown as CommandLineError, so the caller gets no half-filled options. Checks between two
 * options wait until the loop has ended, which lets them come in either order.
 */
#include "app/options/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/log/format.h"

namespace tt {
namespace {

using engine::Format;

template <class Enum>
using Choice = std::pair<std::string_view, Enum>;

constexpr std::array<Choice<Consent>, 2> kConsents{{{"agree", Consent::Agree}, {"decline", Consent::Decline}}};
constexpr std::array<Choice<engine::AdFill>, 4> kAdsModes{{
    {"fill", engine::AdFill::Fill},
    {"nofill", engine::AdFill::NoFill},
    {"dismiss", engine::AdFill::Dismiss},
    {"fail", engine::AdFill::Fail},
}};
constexpr std::array<std::string_view, 5> kLogLevels{"debug", "info", "warning", "error", "off"};

// Has to be noreturn: ReadChoice ends in this call without a return, and other callers read their
// optional right after it.
[[noreturn]] void RejectValue(std::string_view name, std::string_view value, std::string_view expected) {
  throw CommandLineError(Format("invalid value '{0}' for '{1}': expected {2}", value, name, expected));
}

// The whole text must be the number: from_chars alone stops quietly at the first stray character.
template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // For "12x" from_chars reads 12 and stops at the x, so the text is refused. Empty text, a
  // leading space or plus sign, and a number too large for the type set the error instead.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

template <class Number>
Number ReadPositive(std::string_view name, std::string_view value) {
  const std::optional<Number> number = ReadNumber<Number>(value);
  if (!number || *number <= 0) RejectValue(name, value, "a positive whole number");
  return *number;
}

// "a, b or c"
template <class Names>
std::string Alternatives(const Names& names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    // With three names, i = 1 adds a comma and i = 2 adds "or", since 2 + 1 equals the size. A
    // single name gets no separator.
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += names[i];
  }
  return text;
}

// Matches the whole text, upper and lower case apart. On a miss the error lists the names from the
// same table that was searched.
template <class Enum, size_t N>
Enum ReadChoice(std::string_view name, std::string_view value, const std::array<Choice<Enum>, N>& choices) {
  for (const auto& [text, choice] : choices) {
    if (text == value) return choice;
  }
  std::array<std::string_view, N> names;
  std::transform(choices.begin(), choices.end(), names.begin(), [](const auto& choice) { return choice.first; });
  RejectValue(name, value, Alternatives(names));
}

WindowSize ReadWindowSize(std::string_view name, std::string_view value) {
  const size_t x = value.find('x');
  const std::optional<int> width = ReadNumber<int>(value.substr(0, x));
  // Without an x the position is npos, and npos + 1 wraps round to 0: "540" would be read a second
  // time as the height and pass as 540x540. A second x, as in "540x960x2", stays unread in the
  // height and is refused by ReadNumber.
  const std::optional<int> height =
      x == std::string_view::npos ? std::nullopt : ReadNumber<int>(value.substr(x + 1));
  if (!width || !height || *width <= 0 || *height <= 0) {
    RejectValue(name, value, "WIDTHxHEIGHT in positive whole pixels, like 540x960");
  }
  return {*width, *height};
}

struct OptionEntry {
  std::string_view name;
  std::string_view valueName;  // empty for a switch
  std::string_view help;
  // A plain function pointer, so the lambdas in the table cannot capture anything. The name is
  // passed in for their error messages.
  void (*apply)(Options& options, std::string_view name, std::string_view value);
};

// Rows appear in the help in this order. The count must match the rows: a larger one would compile
// and leave entries with an empty name and a null function.
const std::array<OptionEntry, 16> kOptions{{
    {"--headless", "", "run without a window, one fixed 1/60 s step per frame, as fast as possible",
     [](Options& o, std::string_view, std::string_view) { o.headless = true; }},
    {"--data-dir", "DIR", "keep saves and settings in DIR instead of the user's data folder",
     [](Options& o, std::string_view, std::string_view value) { o.dataDir = value; }},
    {"--clear-all-game-files", "", "delete the save file, the stored remote values and the stored settings of the data folder, then exit",
     [](Options& o, std::string_view, std::string_view) { o.clearAllGameFiles = true; }},
    {"--seed", "N", "seed the random generator, 0 to 4294967295",
     [](Options& o, std::string_view name, std::string_view value) {
       o.seed = ReadNumber<std::uint32_t>(value);
       // Tests the optional and not the number, because 0 is a valid seed. Both -1 and 4294967296
       // fail to fit the unsigned type and arrive here empty.
       if (!o.seed) RejectValue(name, value, "a whole number from 0 to 4294967295");
     }},
    {"--frames", "N", "quit after N frames",
     [](Options& o, std::string_view name, std::string_view value) {
       o.frames = ReadPositive<std::int64_t>(name, value);
     }},
    {"--seconds", "S", "quit after S seconds of loop time",
     [](Options& o, std::string_view name, std::string_view value) {
       o.seconds = ReadNumber<double>(value);
       // from_chars accepts "inf" and "nan" as doubles, and nan is not <= 0, so the sign test
       // alone would let both through.
       if (!o.seconds || !std::isfinite(*o.seconds) || *o.seconds <= 0) {
         RejectValue(name, value, "a positive number of seconds");
       }
     }},
    {"--window", "WxH", "window size in pixels, like 540x960",
     [](Options& o, std::string_view name, std::string_view value) { o.window = ReadWindowSize(name, value); }},
    {"--screenshot", "FILE", "save a PNG of the window to FILE on quitting",
     [](Options& o, std::string_view, std::string_view value) { o.screenshot = value; }},
    {"--remote-config", "SOURCE", "read the remote configuration from a JSON file or an http(s) URL",
     [](Options& o, std::string_view, std::string_view value) { o.remoteConfig = value; }},
    {"--consent", "ANSWER", "answer the consent prompt: agree or decline",
     [](Options& o, std::string_view name, std::string_view value) { o.consent = ReadChoice(name, value, kConsents); }},
    {"--ads", "MODE", "simulated ads: fill, nofill, dismiss or fail",
     [](Options& o, std::string_view name, std::string_view value) { o.ads = ReadChoice(name, value, kAdsModes); }},
    {"--autoplay", "N", "let a bot play N levels from the menu, one JSON line per level on standard output",
     [](Options& o, std::string_view name, std::string_view value) { o.autoplay = ReadPositive<int>(name, value); }},
    {"--log-level", "LEVEL", "debug, info, warning, error or off; info by default",
     [](Options& o, std::string_view name, std::string_view value) {
       const std::optional<engine::LogLevel> level = engine::ParseLogLevel(value);
       if (!level) RejectValue(name, value, Alternatives(kLogLevels));
       o.logLevel = *level;
     }},
    {"--record", "DIR", "save the window as numbered PNG pictures, DIR/frame_000001.png and on, stepping the game by a fixed 1/60 s per frame",
     [](Options& o, std::string_view, std::string_view value) { o.record = value; }},
    {"--record-every", "N", "with --record, save every Nth frame; 2 by default, 30 pictures per second of play",
     [](Options& o, std::string_view name, std::string_view value) { o.recordEvery = ReadPositive<int>(name, value); }},
    {"--help", "", "show this help and exit", [](Options& o, std::string_view, std::string_view) { o.help = true; }},
}};

// Names must match in full, so a shortened "--head" is unknown. The leading dash only picks the
// wording of the error.
const OptionEntry& FindOption(std::string_view name) {
  for (const OptionEntry& entry : kOptions) {
    if (entry.name == name) return entry;
  }
  if (name.starts_with('-')) throw CommandLineError(Format("unknown option '{0}'", name));
  throw CommandLineError(Format("unexpected argument '{0}'", name));
}

}  // namespace

Options ParseCommandLine(std::span<const std::string_view> arguments) {
  Options options;
  std::set<std::string_view> seen;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Splits at the first '=' only, so "--data-dir=a=b" gives the value "a=b". For an argument
    // without one, npos makes substr below take the whole text as the name.
    const size_t equals = argument.starts_with("--") ? argument.find('=') : std::string_view::npos;
    const OptionEntry& entry = FindOption(argument.substr(0, equals));
    // Stores the table's name, not the argument, so "--seed 1 --seed=2" counts as the same option
    // twice.
    if (!seen.insert(entry.name).second) throw CommandLineError(Format("option '{0}' given twice", entry.name));

    std::string_view value;
    if (entry.valueName.empty()) {
      if (equals != std::string_view::npos) throw CommandLineError(Format("option '{0}' takes no value", entry.name));
    } else if (equals != std::string_view::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
      // Moves the index on as well, or the loop would take the value for the next argument. A
      // single dash is let through: "--seconds -1" gets this far and is refused by the option's
      // own range check.
      value = arguments[++i];
    }
    // Reached by "--frames=", by "--frames" at the end of the line and by "--frames --headless",
    // which all leave the value empty.
    if (!entry.valueName.empty() && value.empty()) {
      throw CommandLineError(Format("option '{0}' needs a value", entry.name));
    }
    entry.apply(options, entry.name, value);
  }
  if (options.record && options.headless) throw CommandLineError("option '--record' needs a window: drop '--headless'");
  // recordEvery stays empty unless it was given, which is how this line tells an explicit 2 from
  // the default.
  if (options.recordEvery && !options.record) throw CommandLineError("option '--record-every' needs '--record'");
  return options;
}

std::string UsageText() {
  size_t column = 0;
  // The widest left side decides the column. "--clear-all-game-files" has 22 characters, and the 1
  // for the space before a value name is added even for a switch, which makes 23.
  for (const OptionEntry& entry : kOptions) column = std::max(column, entry.name.size() + 1 + entry.valueName.size());

  std::string text =
      "Usage: trooptrail [OPTION]...\n"
      "Troop Trail: lead soldiers along a trail of gates and fights.\n"
      "\n";
  for (const OptionEntry& entry : kOptions) {
    std::string left = std::string(entry.name);
    if (!entry.valueName.empty()) left += Format(" {0}", entry.valueName);
    // Pads with spaces and cuts nothing off, as the column is at least as long as every left side.
    left.resize(column, ' ');
    text += Format("  {0}  {1}\n", left, entry.help);
  }
  text +=
      "\n"
      "A value follows its option after a space or an '=': --frames 120, --frames=120.\n";
  return text;
}

}  // namespace tt
