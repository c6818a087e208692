/*
 * Reads JSON through small cursors, each a pointer into one shared parsed tree plus the text
 * needed to name its place. Parse makes the root, the index operators step down and extend the
 * path, and the As specializations check the kind before they convert. Failed checks end in Fail,
 * which puts file and path before the problem. Only when a number overflows is the text parsed a
 * second time, to find out where.
 */
#include "foundation/json_field.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tt {
namespace {

// Follows the parse to name the member or entry where it stops, in JsonField's path form.
class PathAtError : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::string path;

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(false); }
  bool key(string_t& name) override {
    // A key arrives before its value, so the innermost frame already names the member when its
    // value fails.
    frames_.back().key = name;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(true); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    // Frame 0 belongs to the root, which has no name, so the walk starts at 1. For {"A": [1, 2,
    // 1e999]} frame 1 gives "A" and frame 2, with two entries counted, gives "[2]": the path is
    // "A[2]".
    for (std::size_t i = 1; i < frames_.size(); ++i) {
      const Frame& frame = frames_[i];
      path += frame.array ? "[" + std::to_string(frame.index) + "]" : (path.empty() ? "" : ".") + frame.key;
    }
    return false;
  }

 private:
  struct Frame {
    bool array = false;
    std::size_t index = 0;
    std::string key;
  };
  // An entry of a list is counted once it is complete.
  bool Value() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    return true;
  }
  bool Open(bool array) {
    frames_.push_back({array, 0, {}});
    return true;
  }
  bool Close() {
    // The closed container is itself one value of the frame around it, so it must be popped before
    // Value counts it; otherwise the count would land on the frame being dropped.
    frames_.pop_back();
    return Value();
  }
  // The root's frame first, so frame i names the place of its value inside frame i - 1.
  std::vector<Frame> frames_{Frame{}};
};

// "<path> " where a parse that failed stopped, or "" at the root.
std::string FailedAt(std::string_view text) {
  PathAtError sax;
  nlohmann::json::sax_parse(text, &sax);
  return sax.path.empty() ? "" : sax.path + " ";
}

}  // namespace

JsonField::JsonField(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* value,
                     std::string fileName, std::string path)
    : document_(std::move(document)), value_(value), fileName_(std::move(fileName)), path_(std::move(path)) {}

JsonField JsonField::Parse(std::string_view text, std::string fileName) {
  std::shared_ptr<const nlohmann::json> document;
  try {
    // The tree is const from here on, so the raw pointers that fields keep into it hold as long as
    // one of them shares the document.
    document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
  } catch (const nlohmann::json::parse_error& error) {
    throw std::runtime_error(fileName + ": not valid JSON: " + error.what());
  } catch (const nlohmann::json::out_of_range&) {
    // A number beyond a double's range.
    throw std::runtime_error(fileName + ": " + FailedAt(text) + "is out of range");
  }
  JsonField root(document, document.get(), std::move(fileName), "");
  // A list or a bare number is valid JSON but is turned down here, with no path in the message
  // because the root's is empty.
  if (!document->is_object()) root.Fail("should hold one JSON object");
  return root;
}

JsonField JsonField::operator[](std::string_view key) const {
  // Stepping through an absent member already fails: with no "A", root["A"] is allowed but
  // root["A"]["B"] throws "A is missing".
  Require(Present() && value_->is_object(), "an object");
  const std::string name = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  const auto found = value_->find(key);
  // An absent member gets a null value but keeps its full path, so a later read can still name it.
  return JsonField(document_, found == value_->end() ? nullptr : &*found, fileName_, name);
}

JsonField JsonField::operator[](std::size_t index) const {
  // Size first makes sure that this is a list; the message then names the list, not the entry
  // asked for.
  if (index >= Size()) Fail("has no entry " + std::to_string(index));
  return JsonField(document_, &(*value_)[index], fileName_, path_ + "[" + std::to_string(index) + "]");
}

std::size_t JsonField::Size() const {
  Require(Present() && value_->is_array(), "a list");
  return value_->size();
}

void JsonField::Fail(std::string_view problem) const {
  throw std::runtime_error(fileName_ + ": " + (path_.empty() ? "" : path_ + " ") + std::string(problem));
}

void JsonField::Require(bool isKind, std::string_view kind) const {
  // Callers test Present() before touching the value, so isKind is false for an absent field too;
  // checking absence first keeps "is missing" apart from "should be ...".
  if (!Present()) Fail("is missing");
  if (!isKind) Fail("should be " + std::string(kind));
}

template <>
bool JsonField::As<bool>() const {
  Require(Present() && value_->is_boolean(), "true or false");
  return value_->get<bool>();
}

template <>
int JsonField::As<int>() const {
  // The test goes by how the number is written: 2 passes, while 2.0 is stored as floating point
  // and fails.
  Require(Present() && value_->is_number_integer(), "a whole number");
  // Unsigned JSON numbers would wrap through int64_t, so they are bounded on their own.
  const bool fits = value_->is_number_unsigned()
                        ? value_->get<std::uint64_t>() <= std::numeric_limits<int>::max()
                        : value_->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                              value_->get<std::int64_t>() <= std::numeric_limits<int>::max();
  // 3000000000 is stored as unsigned, exceeds 2147483647 and fails here, before get<int> could
  // narrow it.
  if (!fits) Fail("is out of range");
  return value_->get<int>();
}

// Doubles beyond a float's range would turn into infinities.
float JsonField::FloatOf(const nlohmann::json& value) const {
  const double number = value.get<double>();
  // 1e39 fits a double but fails here. For a vector's component the message carries the path of
  // the whole list, since Fail uses this field's own path.
  if (std::abs(number) > std::numeric_limits<float>::max()) Fail("is out of range");
  return static_cast<float>(number);
}

template <>
float JsonField::As<float>() const {
  // Whole numbers count as numbers too, so 1 reads as 1.0f.
  Require(Present() && value_->is_number(), "a number");
  return FloatOf(*value_);
}

template <>
std::string JsonField::As<std::string>() const {
  Require(Present() && value_->is_string(), "a text");
  return value_->get<std::string>();
}

namespace {

template <std::size_t N>
bool IsNumbers(const nlohmann::json& value) {
  // The length must match exactly: a fourth number is refused for a vec3, not ignored.
  if (!value.is_array() || value.size() != N) return false;
  for (const auto& element : value) {
    if (!element.is_number()) return false;
  }
  return true;
}

}  // namespace

template <>
glm::vec3 JsonField::As<glm::vec3>() const {
  Require(Present() && IsNumbers<3>(*value_), "a list of 3 numbers");
  const auto& v = *value_;
  return {FloatOf(v[0]), FloatOf(v[1]), FloatOf(v[2])};
}

template <>
glm::vec4 JsonField::As<glm::vec4>() const {
  Require(Present() && IsNumbers<4>(*value_), "a list of 4 numbers");
  const auto& v = *value_;
  return {FloatOf(v[0]), FloatOf(v[1]), FloatOf(v[2]), FloatOf(v[3])};
}

std::string Entries(std::size_t count) { return std::to_string(count) + (count == 1 ? " entry" : " entries"); }

}  // namespace tt
