#include "flow/player_progress_helper.h"

#include <optional>
#include <string>
#include <string_view>

#include "flow/encryptor.h"
#include "flow/progress_json.h"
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

// Before the fresh record overwrites the file, so a reader fault never costs the player's progress.
void KeepAside(std::string_view reason) {
  Folder().Rename(kFileName, kKeptAsideName);
  engine::log::Warning(engine::Format("Save file {0} unreadable ({1}); kept as {2}, starting fresh",
                                      SaveFilePath().string(), reason, kKeptAsideName));
}

}  // namespace

std::filesystem::path SaveFilePath() { return Folder().PathOf(kFileName); }

PlayerProgress ReadPlayerProgress() {
  const std::optional<std::string> content = Folder().ReadAll(kFileName);
  if (content && !content->empty()) {
    std::string reason;
    if (auto progress = Decode(*content, reason)) return *std::move(progress);
    KeepAside(reason);
  }
  const PlayerProgress fresh;
  SavePlayerProgress(&fresh);
  return fresh;
}

void SavePlayerProgress(const PlayerProgress* progress) {
  if (progress == nullptr) return;
  Folder().WriteAll(kFileName, Encryptor::EncryptBase64(ProgressToJson(*progress)));
}

}  // namespace tt::PlayerProgressHelper
