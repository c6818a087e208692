#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_cache.h"
#include "platform/ui/picture_sheet.h"
#include "platform/ui/sprite_sheet.h"
#include "platform/ui/ui_atlas_builder.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/world_label.h"

namespace engine {

// The interface of a world (world.system<UiSystem>()): the enabled canvases, the atlas with
// its sprites, pictures and glyphs, and the draw list. In the draw phase it places the world labels,
// then refills the draw list from the canvases in drawing order; headless runs get the same
// list. The list's vector keeps its capacity, so steady frames allocate nothing.
//
// A renderer reads drawList() after this system's draw hook: by adding its own draw hook
// only after touching world.system<UiSystem>(), or by drawing after World::Step returns.
class UiSystem final : public WorldSystem {
 public:
  explicit UiSystem(World& world);
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;
  ~UiSystem() override;

  // The window's size in pixels, which every canvas covers: the world's screen, which the
  // window keeps current.
  glm::vec2 screenSize() const { return glm::vec2(world_.system<Screen>().size()); }

  const UiDrawList& drawList() const { return drawList_; }
  // The sprites' pixels are in it from the first Rebuild on.
  const UiAtlas& atlas() const { return atlas_.atlas(); }
  const SpriteSheet& sprites() const { return sprites_; }
  // Named pictures for Image::SetPicture; add them before the frames that show them.
  PictureSheet& pictures() { return pictures_; }
  FontCache& fonts() { return fonts_; }

  // Places the labels and refills the draw list now; the draw phase does it every frame.
  void Rebuild();

  // Enabled canvases, bottom first.
  template <class Visit>
  void ForEachCanvas(Visit&& visit) const {
    for (const Ref<Canvas>& canvas : canvases_) {
      if (Canvas* live = canvas.Get()) visit(*live);
    }
  }

  // For Canvas and WorldLabel, as they are enabled and disabled.
  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  void SortCanvases();
  void Add(WorldLabel& label);
  void Remove(WorldLabel& label);

 private:
  World& world_;
  HookId hook_;
  UiAtlasBuilder atlas_;
  SpriteSheet sprites_;
  PictureSheet pictures_;
  FontCache fonts_;
  UiDrawList drawList_;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<WorldLabel>> labels_;
  std::uint64_t nextEnableOrder_ = 1;
};

}  // namespace engine
