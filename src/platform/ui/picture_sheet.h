#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/render/pixel_image.h"
#include "platform/ui/ui_atlas_builder.h"

namespace engine {

// Named pictures (icons rendered ahead of time, say) placed in the interface atlas, for an
// Image to show by name. Loading and layout need no GL; the renderer uploads the atlas as usual.
class PictureSheet {
 public:
  explicit PictureSheet(UiAtlasBuilder& atlas) : atlas_(atlas) {}

  // Places the picture under `name`; a name already known is redrawn in place when the size is
  // the same, else moved to a new region. False, with a warning, for an empty picture or a full atlas.
  bool Add(const std::string& name, const PixelImage& picture);
  // Add from a PNG file; false, with a warning naming the file, when it is missing or not an image.
  bool Load(const std::string& name, const std::filesystem::path& png);
  // Load with the file already read (ReadPng, on any thread): none when it could not be.
  bool Load(const std::string& name, const std::filesystem::path& png, const std::optional<PixelImage>& picture);
  // Nothing for a name never added.
  const AtlasRect* Find(const std::string& name) const;

 private:
  UiAtlasBuilder& atlas_;
  std::unordered_map<std::string, AtlasRect> regions_;
};

}  // namespace engine
