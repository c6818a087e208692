#pragma once

#include <filesystem>

#include "flow/player_progress.h"

// The save file "kzpp" in the data folder of engine::Application::Current(): one line of
// Base64 over the JSON of progress_json.h. File errors throw std::runtime_error to the caller.
namespace tt::PlayerProgressHelper {

// Follows the current application, so each one (a test's, say) gets its own file.
std::filesystem::path SaveFilePath();

// Never fails to give a record. A missing or empty file gives a fresh record, written at once.
// A file that holds no readable record is first kept aside as "kzpp.bad" (replacing an older
// one) with a warning; so is one whose values the game cannot play (see MakePlayable), whose
// repaired record is then written and returned. Needs the shop items of AssetsConfiguration.
// appQuitDateTime is left for the caller's FillData.
PlayerProgress ReadPlayerProgress();

// Replaces the file atomically; does nothing for nullptr, the record not read yet.
void SavePlayerProgress(const PlayerProgress* progress);

}  // namespace tt::PlayerProgressHelper
