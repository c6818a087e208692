/*
 * Moves the progress record between the save file and memory. Reading goes from the file through
 * Base64 decoding and JSON parsing in Decode, then through Playable, which repairs values and
 * writes the result back. Saving runs the same conversions the other way. Whenever a file's
 * content is refused or repaired, KeepAside renames it before the new record is written.
 */
#include "flow/player_progress_helper.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/encryptor.h"
#include "flow/playable_progress.h"
#include "flow/progress_json.h"
#include "foundation/assets_configuration.h"
#include "platform/core/application.h"
#include "platform/log/format.h"
#include "platform/log/log.h"

namespace tt::PlayerProgressHelper {
namespace {

constexpr std::string_view kFileName = "kzpp";
constexpr std::string_view kKeptAsideName = "kzpp.bad";

const engine::DataFolder& Folder() { return engine::Application::Current().persistentData(); }

// The record in `content`, or nothing with `reason` saying why not.
std::optional<PlayerProgress> Decode(const std::string& content, std::string& reason) {
  const std::string json = Encryptor::DecryptBase64(content);
  // An empty result is how a failed decoding shows, so it is turned into a reason here and not
  // passed on to the JSON reader.
  if (json.empty()) {
    reason = "not Base64 of UTF-8 text";
    return std::nullopt;
  }
  try {
    return ProgressFromJson(json);
  } catch (const ProgressFormatError& error) {
    reason = error.what();
    return std::nullopt;
  }
}

// Before another record overwrites the file, so a reader fault never costs the player's progress.
void KeepAside() { Folder().Rename(kFileName, kKeptAsideName); }

// Repairs are written at once, so the next start reads a record that plays as it is.
PlayerProgress Playable(PlayerProgress progress) {
  const int shopItems = static_cast<int>(AssetsConfiguration::instance().AllShopItems.size());
  const std::vector<std::string> repairs = MakePlayable(progress, shopItems);
  if (repairs.empty()) return progress;
  std::string list;
  for (const std::string& repair : repairs) list += (list.empty() ? "" : ", ") + repair;
  // Must come before the save below: the other way round, the repaired record would be moved aside
  // and the original content lost.
  KeepAside();
  engine::log::Warning(engine::Format("Save file {0} holds values the game cannot play ({1}); kept as {2}, playing on repaired",
                                      SaveFilePath().string(), list, kKeptAsideName));
  SavePlayerProgress(&progress);
  return progress;
}

}  // namespace

std::filesystem::path SaveFilePath() { return Folder().PathOf(kFileName); }

PlayerProgress ReadPlayerProgress() {
  const std::optional<std::string> content = Folder().ReadAll(kFileName);
  // A missing and an empty file both skip to the fresh record without a warning, as there is
  // nothing to keep aside.
  if (content && !content->empty()) {
    std::string reason;
    // The reason is filled in on failure alone, for the warning below.
    if (auto progress = Decode(*content, reason)) return Playable(*std::move(progress));
    KeepAside();
    engine::log::Warning(engine::Format("Save file {0} unreadable ({1}); kept as {2}, starting fresh",
                                        SaveFilePath().string(), reason, kKeptAsideName));
  }
  // Written at once, so the next start finds a file to read.
  const PlayerProgress fresh;
  SavePlayerProgress(&fresh);
  return fresh;
}

void SavePlayerProgress(const PlayerProgress* progress) {
  if (progress == nullptr) return;
  Folder().WriteAll(kFileName, Encryptor::EncryptBase64(ProgressToJson(*progress)));
}

}  // namespace tt::PlayerProgressHelper
