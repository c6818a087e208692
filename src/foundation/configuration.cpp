/*
 * Finds and parses the JSON files behind the tuning assets, and can load them all in one go. Each
 * asset's instance() calls ReadAsset only when it has no cached copy.
 */
#include "foundation/configuration.h"

#include <stdexcept>
#include <string>

#include "foundation/ads_display_settings_so.h"
#include "foundation/assets_configuration.h"
#include "foundation/audio_configuration.h"
#include "foundation/gameplay_configuration.h"
#include "foundation/gui_configuration.h"
#include "foundation/levels_configuration.h"
#include "platform/core/application.h"
#include "platform/storage/whole_file.h"

namespace tt {

JsonField Configuration::ReadAsset(std::string_view fileName) {
  const std::filesystem::path folder = engine::Application::Current().resources() / "_Configuration";
  const std::optional<std::string> text = engine::whole_file::Read(folder / fileName);
  if (!text) throw std::runtime_error(std::string(fileName) + ": not found in " + folder.string());
  // The file name goes along with the text so that parse errors can name their source.
  return JsonField::Parse(*text, std::string(fileName));
}

// Called only for the loading they cause. The list is kept by hand: an asset left out would load
// on first use instead. Copies already set are kept.
void Configuration::LoadAll() {
  GameplayConfiguration::instance();
  AssetsConfiguration::instance();
  GUIConfiguration::instance();
  LevelsConfiguration::instance();
  AudioConfiguration::instance();
  AdsDisplaySettingsSO::instance();
}

}  // namespace tt
