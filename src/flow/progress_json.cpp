/*
 * Converts a progress record to one compact JSON object and back. Writing goes through Writer,
 * whose Field adds a member and whose Value overloads choose the form by type. Reading starts from
 * a default record, and each Read helper overwrites one field if its member is present. A failed
 * check throws a ProgressFormatError that ends the whole read, so a partly filled record is never
 * returned.
 */
#include "flow/progress_json.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/log/format.h"

namespace tt {
namespace {

using Json = nlohmann::json;

// By hand rather than through the JSON library, whose doubles are not always the shortest
// round-trip form.
class Writer {
 public:
  // Members appear in the order of the calls. The name is written without escaping, so it must
  // hold no quote or backslash.
  template <typename T>
  void Field(std::string_view name, const T& value) {
    out_ += first_ ? "\"" : ",\"";
    first_ = false;
    out_ += name;
    out_ += "\":";
    Value(value);
  }
  // Adds the braces to a copy and leaves the collected members as they are; a writer without
  // fields gives "{}".
  std::string Finish() const { return "{" + out_ + "}"; }

 private:
  void Value(int value) { out_ += std::to_string(value); }
  void Value(bool value) { out_ += value ? "true" : "false"; }
  // Integral values keep a ".0" so the number still reads as a double anywhere.
  void Value(double value) {
    // The shortest round-trip form of a double takes at most 24 characters, so the buffer holds
    // it.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    out_ += text;
    // 5 comes out as "5" and becomes "5.0", while "2.5" and "1e+22" already show a point or an
    // exponent and stay as they are.
    if (text.find_first_of(".e") == std::string_view::npos) out_ += ".0";
  }
  void Value(const ShopItemData& item) {
    // A writer of its own, so the nested object starts with its own first_ and gets no leading
    // comma.
    Writer inner;
    inner.Field("Type", static_cast<int>(item.Type));
    inner.Field("SelectedItem", item.SelectedItem);
    inner.Field("UnlockedItems", item.UnlockedItems);
    out_ += inner.Finish();
  }
  // Calls Value for each element, so one template serves both the list of IDs and the list of
  // items.
  template <typename T>
  void Value(const std::vector<T>& values) {
    out_ += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) out_ += ',';
      Value(values[i]);
    }
    out_ += ']';
  }

  std::string out_;
  bool first_ = true;
};

// Being noreturn, it lets ReadInt end in a call to it without a return value.
[[noreturn]] void Refuse(std::string_view where, std::string_view problem) {
  throw ProgressFormatError(engine::Format("\"{0}\" {1}", where, problem));
}

int ReadInt(const Json& value, std::string_view where) {
  // The library stores non-negative whole numbers as unsigned and counts them as integers too, so
  // this case has to be asked first.
  if (value.is_number_unsigned()) {
    // Compared in 64 bits before narrowing: 2147483647 passes, while 2147483648 falls through to
    // the range error at the end.
    if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
      return value.get<int>();
    }
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
      return static_cast<int>(number);
    }
  } else {
    // Covers text, booleans and also 3.0, which the library holds as a floating-point number.
    Refuse(where, "is not an integer");
  }
  Refuse(where, "is out of the int range");
}

// Reads member `name` of `object` into `field` if present.
void Read(const Json& object, std::string_view name, int& field) {
  if (const auto found = object.find(name); found != object.end()) field = ReadInt(*found, name);
}

// Chosen over the int version by the type of the field. The numbers 0 and 1 are refused here, not
// taken as false and true.
void Read(const Json& object, std::string_view name, bool& field) {
  const auto found = object.find(name);
  if (found == object.end()) return;
  if (!found->is_boolean()) Refuse(name, "is not a boolean");
  field = found->get<bool>();
}

void ReadQuitTime(const Json& object, double& field) {
  const auto found = object.find("appQuitTime");
  if (found == object.end()) return;
  // Whole numbers pass as well, so 5 reads the same as 5.0.
  if (!found->is_number()) Refuse("appQuitTime", "is not a number");
  const auto minutes = found->get<double>();
  // Checked before the field is set, so FillData later gets minutes that lie within the calendar.
  if (!IsCalendarMinutes(minutes)) Refuse("appQuitTime", "is not a date of the years 1 to 9999");
  field = minutes;
}

ShopItemData ReadItem(const Json& object) {
  // Needed before the member lookups below, which expect an object; the list may hold anything.
  if (!object.is_object()) Refuse("itemsData", "holds something that is not an object");
  ShopItemData item;
  if (const auto found = object.find("Type"); found != object.end()) {
    const int type = ReadInt(*found, "Type");
    // Compared as a number before the cast, so the enum never receives a value other than Skin_01.
    if (type != static_cast<int>(ShopItemType::Skin_01)) Refuse("Type", "is not a shop item type");
    item.Type = static_cast<ShopItemType>(type);
  }
  Read(object, "SelectedItem", item.SelectedItem);
  if (const auto found = object.find("UnlockedItems"); found != object.end()) {
    if (!found->is_array()) Refuse("UnlockedItems", "is not an array");
    // The file's list replaces whatever a default item holds. Without a list in the file, that
    // default stays.
    item.UnlockedItems.clear();
    for (const Json& id : *found) item.UnlockedItems.push_back(ReadInt(id, "UnlockedItems"));
  }
  return item;
}

void ReadItems(const Json& object, std::vector<ShopItemData>& field) {
  const auto found = object.find("itemsData");
  if (found == object.end()) return;
  if (!found->is_array()) Refuse("itemsData", "is not an array");
  // SkinsData takes the first entry, so a record with no entry at all must not get through.
  if (found->empty()) Refuse("itemsData", "is empty");
  // A default record already has one item; without this, it would stay in front and SkinsData
  // would return it instead of the saved one.
  field.clear();
  for (const Json& item : *found) field.push_back(ReadItem(item));
}

}  // namespace

std::string ProgressToJson(const PlayerProgress& progress) {
  // Each name below must be spelled as in ProgressFromJson: a differing one would be ignored on
  // reading, and the field would fall back to its default without an error.
  Writer out;
  out.Field("Level", progress.Level);
  out.Field("globalLevelDoneCount", progress.globalLevelDoneCount);
  out.Field("tutorialDone", progress.tutorialDone);
  out.Field("startingUnits", progress.startingUnits);
  out.Field("coins", progress.coins);
  out.Field("allCoinsCollected", progress.allCoinsCollected);
  out.Field("itemsData", progress.itemsData);
  out.Field("musicOn", progress.musicOn);
  out.Field("sfxOn", progress.sfxOn);
  out.Field("hapticOn", progress.hapticOn);
  out.Field("settingsOn", progress.settingsOn);
  out.Field("appQuitTime", progress.appQuitTime);
  out.Field("finishedTutorials", progress.finishedTutorials);
  out.Field("antiResurection", progress.antiResurection);
  return out.Finish();
}

PlayerProgress ProgressFromJson(std::string_view json) {
  // The last argument turns the library's parse exceptions off; bad text gives a discarded value,
  // which the next line turns into the error type callers catch.
  const Json document = Json::parse(json, nullptr, false);
  if (document.is_discarded()) throw ProgressFormatError("not JSON");
  if (!document.is_object()) throw ProgressFormatError("not a JSON object");
  // Its initial values are the defaults for absent members.
  PlayerProgress progress;
  Read(document, "Level", progress.Level);
  Read(document, "globalLevelDoneCount", progress.globalLevelDoneCount);
  Read(document, "tutorialDone", progress.tutorialDone);
  Read(document, "startingUnits", progress.startingUnits);
  Read(document, "coins", progress.coins);
  Read(document, "allCoinsCollected", progress.allCoinsCollected);
  ReadItems(document, progress.itemsData);
  Read(document, "musicOn", progress.musicOn);
  Read(document, "sfxOn", progress.sfxOn);
  Read(document, "hapticOn", progress.hapticOn);
  Read(document, "settingsOn", progress.settingsOn);
  ReadQuitTime(document, progress.appQuitTime);
  Read(document, "finishedTutorials", progress.finishedTutorials);
  Read(document, "antiResurection", progress.antiResurection);
  return progress;
}

}  // namespace tt
