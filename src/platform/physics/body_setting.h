#pragma once

#include <cstdint>

namespace engine {

// The writes to every setting of every Rigidbody and Collider, and to the layer matrix, counted
// together (main thread only, as the world is). A step that finds the count as it was at the
// last one skips the check of each body's settings.
struct BodySettingWrites {
  static inline std::uint64_t count = 0;
};

// A Rigidbody's or Collider's setting: read as the plain value; every write is counted, also
// of the value already there.
template <class T>
class BodySetting {
 public:
  BodySetting(T value) : value_(value) {}  // NOLINT(google-explicit-constructor): a plain value
  BodySetting(const BodySetting&) = default;
  BodySetting& operator=(const BodySetting& other) { return *this = other.value_; }
  BodySetting& operator=(T value) {
    value_ = value;
    ++BodySettingWrites::count;
    return *this;
  }

  operator T() const { return value_; }  // NOLINT(google-explicit-constructor)
  const T& value() const { return value_; }
  friend bool operator==(const BodySetting& setting, const T& value) { return setting.value_ == value; }

 private:
  T value_;
};

}  // namespace engine
