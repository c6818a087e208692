#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "foundation/json_field.h"

namespace tt {

// What every tuning asset shares: its JSON file in the resource folder "_Configuration".
class Configuration {
 public:
  // Loads every tuning asset that is not loaded yet, so that a broken file stops the game at
  // start instead of in the middle of a level.
  static void LoadAll();

 protected:
  // The root of <resources>/_Configuration/<fileName>; throws std::runtime_error naming the
  // file when it is missing or not a JSON object.
  static JsonField ReadAsset(std::string_view fileName);
};

// The single shared copy of one tuning asset. `Asset` provides `kFileName` and
// `static Asset Parse(const JsonField& root)`, which throws on malformed data.
template <class Asset>
class TuningAsset : public Configuration {
 public:
  // Loaded from the running application's resources on first use, then kept.
  static Asset& instance() {
    std::optional<Asset>& cached = Cached();
    if (!cached) cached = Asset::Parse(ReadAsset(Asset::kFileName));
    return *cached;
  }
  // Replaces the shared copy.
  static void SetInstance(Asset asset) { Cached() = std::move(asset); }
  // Drops the shared copy, so the next instance() loads the file again.
  static void SetInstance(std::nullopt_t) { Cached().reset(); }

 private:
  static std::optional<Asset>& Cached() {
    static std::optional<Asset> cached;
    return cached;
  }
};

}  // namespace tt
