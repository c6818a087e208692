#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/services/remote_config_value.h"
#include "platform/storage/data_folder.h"

// The two files a remote configuration keeps in the data folder, so that the last fetch and the
// active values survive restarts. Loads of a missing file give nothing; a file that cannot be
// read or is not one of ours is logged as a warning and also gives nothing. Saves are atomic
// (DataFolder::WriteAll) and throw std::runtime_error naming the file. Any thread.
namespace engine::remote_config_files {

struct Fetched {
  // The fetch is only a cache for the source it came from.
  std::string source;
  // Wall clock, so that the cache age survives restarts.
  std::int64_t fetchedAtUnixMs = 0;
  RemoteConfigValues values;

  bool operator==(const Fetched&) const = default;
};

std::optional<Fetched> LoadFetched(const DataFolder& folder);
void SaveFetched(const DataFolder& folder, const Fetched& fetched);

std::optional<RemoteConfigValues> LoadActive(const DataFolder& folder);
void SaveActive(const DataFolder& folder, const RemoteConfigValues& values);

// Forgets both files, so no value fetched before outlives a reset of the game's data.
void RemoveAll(const DataFolder& folder);

}  // namespace engine::remote_config_files
