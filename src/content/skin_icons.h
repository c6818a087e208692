#pragma once

#include <filesystem>

#include "platform/ui/picture_sheet.h"

namespace tt {

// Where the shop's skin pictures ship, one <Icon>.png each (tools/render_skin_icons draws them).
std::filesystem::path SkinIconsFolder();

// Puts every shop item's picture into the sheet under its Icon name. A missing or broken file
// is warned about, naming it, and leaves that picture out; the game plays on.
void LoadSkinIcons(engine::PictureSheet& pictures);

}  // namespace tt
