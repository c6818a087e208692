/*
 * Keeps a map from picture names to regions of the interface atlas. Both Load overloads end in
 * Add, which checks the pixels, finds or allocates a region and writes them there; Find then gives
 * the region to whoever draws the picture.
 */
#include "platform/ui/picture_sheet.h"

#include "platform/log/format.h"
#include "platform/log/log.h"
#include "platform/render/png_file.h"

namespace engine {

bool PictureSheet::Add(const std::string& name, const PixelImage& picture) {
  // Four bytes per pixel, so a 32 by 16 picture needs exactly 2048. The check below keeps a short
  // buffer from being read past its end by the atlas write.
  const size_t bytes = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4;
  if (picture.width <= 0 || picture.height <= 0 || picture.rgba.size() != bytes) {
    log::Warning(Format("The interface picture {0} has no pixels; it is not shown", name));
    return false;
  }
  const auto known = regions_.find(name);
  // Reusing the region takes no new atlas space, and regions already handed out stay correct.
  if (known != regions_.end() && known->second.width == picture.width && known->second.height == picture.height) {
    atlas_.Write(known->second, picture.rgba.data());
    return true;
  }
  const std::optional<AtlasRect> region = atlas_.Allocate(picture.width, picture.height);
  if (!region) {
    log::Warning(Format("The interface atlas is full; the picture {0} is not shown", name));
    return false;
  }
  atlas_.Write(*region, picture.rgba.data());
  regions_[name] = *region;
  return true;
}

bool PictureSheet::Load(const std::string& name, const std::filesystem::path& png) {
  return Load(name, png, ReadPng(png));
}

bool PictureSheet::Load(const std::string& name, const std::filesystem::path& png,
                        const std::optional<PixelImage>& picture) {
  if (!picture) {
    log::Warning(Format("The picture {0} cannot be read from {1}; it is not shown", name, png.string()));
    return false;
  }
  return Add(name, *picture);
}

// The pointer goes into the map and survives later additions, but the region behind it changes if
// Add moves that picture.
const AtlasRect* PictureSheet::Find(const std::string& name) const {
  const auto found = regions_.find(name);
  return found == regions_.end() ? nullptr : &found->second;
}

}  // namespace engine
