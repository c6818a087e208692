#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

namespace tt {

// One value inside a tuning asset's JSON, carrying the file name and its path from the root
// ("Batches[1].Offsets"), so that every complaint a designer sees says where to look. All
// failures throw std::runtime_error "<file>: <path> <problem>".
class JsonField {
 public:
  // The root of `text`; fails naming the file when it is not JSON or not an object, and naming
  // the field too when a number is beyond any double.
  static JsonField Parse(std::string_view text, std::string fileName);

  // A member of this object; absent members are allowed until read.
  JsonField operator[](std::string_view key) const;
  // An element of this list; fails unless the index is inside it.
  JsonField operator[](std::size_t index) const;

  bool Present() const { return value_ != nullptr; }
  // The number of elements; fails unless this is a list.
  std::size_t Size() const;

  // Supported: bool, int, float, std::string, glm::vec3 ([x, y, z]) and glm::vec4 ([r, g, b, a]).
  // Fails when the value is absent, of another kind, or a number the type cannot hold.
  template <class T>
  T As() const;
  template <class T>
  T Or(T fallback) const {
    return Present() ? As<T>() : std::move(fallback);
  }
  template <class T>
  std::vector<T> List() const;
  // A text that must be one of the names.
  template <class E>
  E Enum(std::initializer_list<std::pair<std::string_view, E>> names) const {
    return Enum(std::span<const std::pair<std::string_view, E>>(names.begin(), names.size()));
  }
  template <class E>
  E Enum(std::span<const std::pair<std::string_view, E>> names) const;

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  JsonField(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* value,
            std::string fileName, std::string path);
  void Require(bool isKind, std::string_view kind) const;
  // A number of this field (itself or an element), failing when no float holds it.
  float FloatOf(const nlohmann::json& value) const;

  // Fields share the parsed document, so a field may outlive the JsonField it came from.
  std::shared_ptr<const nlohmann::json> document_;
  const nlohmann::json* value_;
  std::string fileName_;
  std::string path_;
};

template <>
bool JsonField::As<bool>() const;
template <>
int JsonField::As<int>() const;
template <>
float JsonField::As<float>() const;
template <>
std::string JsonField::As<std::string>() const;
template <>
glm::vec3 JsonField::As<glm::vec3>() const;
template <>
glm::vec4 JsonField::As<glm::vec4>() const;

template <class T>
std::vector<T> JsonField::List() const {
  std::vector<T> items;
  items.reserve(Size());
  for (std::size_t i = 0; i < Size(); ++i) items.push_back((*this)[i].As<T>());
  return items;
}

template <class E>
E JsonField::Enum(std::span<const std::pair<std::string_view, E>> names) const {
  const std::string text = As<std::string>();
  std::string choices;
  for (const auto& [name, value] : names) {
    if (name == text) return value;
    choices += (choices.empty() ? "" : ", ") + std::string(name);
  }
  Fail("should be one of " + choices);
}

// "1 entry", "3 entries": counts in messages.
std::string Entries(std::size_t count);

}  // namespace tt
