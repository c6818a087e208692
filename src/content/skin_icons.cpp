/*
 * Collects the distinct icon files named by the shop items, decodes them and hands the results to
 * a picture sheet, passing one vector through three steps so that the reading needs no access to
 * the sheet.
 */
#include "content/skin_icons.h"

#include <algorithm>

#include "foundation/assets_configuration.h"
#include "platform/core/application.h"
#include "platform/render/png_file.h"

namespace tt {

std::filesystem::path SkinIconsFolder() { return engine::Application::Current().resources() / "icons"; }

std::vector<SkinIcon> SkinIconFiles() {
  const std::filesystem::path folder = SkinIconsFolder();
  std::vector<SkinIcon> icons;
  for (const ShopItemSO& item : AssetsConfiguration::instance().AllShopItems) {
    // Items can share an Icon, so the first one adds the entry and later ones are skipped, keeping
    // the items' order.
    const bool listed = std::any_of(icons.begin(), icons.end(), [&](const SkinIcon& icon) { return icon.name == item.Icon; });
    if (!listed) icons.push_back({item.Icon, folder / (item.Icon + ".png"), std::nullopt});
  }
  return icons;
}

void ReadSkinIcons(std::vector<SkinIcon>& icons) {
  for (SkinIcon& icon : icons) icon.picture = engine::ReadPng(icon.file);
}

void AddSkinIcons(engine::PictureSheet& pictures, const std::vector<SkinIcon>& icons) {
  for (const SkinIcon& icon : icons) {
    // An entry whose read gave nothing is still passed on, so Load gets to handle the failure.
    if (!pictures.Find(icon.name)) pictures.Load(icon.name, icon.file, icon.picture);
  }
}

void LoadSkinIcons(engine::PictureSheet& pictures) {
  std::vector<SkinIcon> icons = SkinIconFiles();
  ReadSkinIcons(icons);
  AddSkinIcons(pictures, icons);
}

}  // namespace tt
