#include "foundation/json_field.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace tt {

JsonField::JsonField(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* value,
                     std::string fileName, std::string path)
    : document_(std::move(document)), value_(value), fileName_(std::move(fileName)), path_(std::move(path)) {}

JsonField JsonField::Parse(std::string_view text, std::string fileName) {
  std::shared_ptr<const nlohmann::json> document;
  try {
    document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
  } catch (const nlohmann::json::parse_error& error) {
    throw std::runtime_error(fileName + ": not valid JSON: " + error.what());
  }
  JsonField root(document, document.get(), std::move(fileName), "");
  if (!document->is_object()) root.Fail("should hold one JSON object");
  return root;
}

JsonField JsonField::operator[](std::string_view key) const {
  Require(Present() && value_->is_object(), "an object");
  const std::string name = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  const auto found = value_->find(key);
  return JsonField(document_, found == value_->end() ? nullptr : &*found, fileName_, name);
}

JsonField JsonField::operator[](std::size_t index) const {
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
  Require(Present() && value_->is_number_integer(), "a whole number");
  // Unsigned JSON numbers would wrap through int64_t, so they are bounded on their own.
  const bool fits = value_->is_number_unsigned()
                        ? value_->get<std::uint64_t>() <= std::numeric_limits<int>::max()
                        : value_->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                              value_->get<std::int64_t>() <= std::numeric_limits<int>::max();
  if (!fits) Fail("is out of range");
  return value_->get<int>();
}

template <>
float JsonField::As<float>() const {
  Require(Present() && value_->is_number(), "a number");
  return value_->get<float>();
}

template <>
std::string JsonField::As<std::string>() const {
  Require(Present() && value_->is_string(), "a text");
  return value_->get<std::string>();
}

namespace {

template <std::size_t N>
bool IsNumbers(const nlohmann::json& value) {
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
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

template <>
glm::vec4 JsonField::As<glm::vec4>() const {
  Require(Present() && IsNumbers<4>(*value_), "a list of 4 numbers");
  const auto& v = *value_;
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
}

std::string Entries(std::size_t count) { return std::to_string(count) + (count == 1 ? " entry" : " entries"); }

}  // namespace tt
