#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/pixel_image.h"
#include "platform/ui/picture_sheet.h"

namespace tt {

// Where the shop's skin pictures ship, one <Icon>.png each (tools/render_skin_icons draws them).
std::filesystem::path SkinIconsFolder();

// A shop item's picture and the file it comes from.
struct SkinIcon {
  std::string name;
  std::filesystem::path file;
  std::optional<engine::PixelImage> picture;  // none until read, or when the file is no image
};

// Every shop item's icon file, not yet read, once per Icon name.
std::vector<SkinIcon> SkinIconFiles();
// Reads each file into its picture. Touches nothing else, so any thread may read.
void ReadSkinIcons(std::vector<SkinIcon>& icons);
// Puts each picture into the sheet under its name, unless the sheet has that name already. A
// missing or broken file is warned about, naming it, and leaves that picture out; the game plays on.
void AddSkinIcons(engine::PictureSheet& pictures, const std::vector<SkinIcon>& icons);

// The three in a row.
void LoadSkinIcons(engine::PictureSheet& pictures);

}  // namespace tt
