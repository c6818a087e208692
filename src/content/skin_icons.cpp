#include "content/skin_icons.h"

#include "foundation/assets_configuration.h"
#include "platform/core/application.h"

namespace tt {

std::filesystem::path SkinIconsFolder() { return engine::Application::Current().resources() / "icons"; }

void LoadSkinIcons(engine::PictureSheet& pictures) {
  const std::filesystem::path folder = SkinIconsFolder();
  for (const ShopItemSO& item : AssetsConfiguration::instance().AllShopItems) {
    if (!pictures.Find(item.Icon)) pictures.Load(item.Icon, folder / (item.Icon + ".png"));
  }
}

}  // namespace tt
