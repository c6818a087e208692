/*
 * Refills the interface's draw list in the draw phase: labels are placed, graphics append their
 * quads canvas by canvas, and atlas pixels are then scaled to texture coordinates. Canvases and
 * labels are held as refs, which Add and Remove put in and take out. The canvas list is kept
 * sorted, so walking it from the front draws the bottom canvas first.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/ui/graphic.h"
#include "platform/ui/ui_painter.h"
#include "platform/ui/ui_tree.h"

namespace engine {

UiSystem::UiSystem(World& world) : world_(world), sprites_(atlas_), pictures_(atlas_), fonts_(atlas_) {
  drawList_.atlas = &atlas_.atlas();
  hook_ = world_.hooks().Add(FramePhase::Draw, [this] { Rebuild(); });
}

// The hook's callback holds this, so it must be gone before the members are.
UiSystem::~UiSystem() { world_.hooks().Remove(hook_); }

void UiSystem::Rebuild() {
  // The first frame's draw phase, well after the start-up's first steps, and before any
  // renderer reads the atlas.
  sprites_.Finish();
  // Comes before the walk, which reads the onScreen flag and the position that Refresh sets.
  for (const Ref<WorldLabel>& label : labels_) {
    if (WorldLabel* live = label.Get(); live && live->isActiveAndEnabled()) live->Refresh();
  }

  drawList_.quads.clear();
  UiPainter painter(drawList_, sprites_, pictures_, fonts_);
  ForEachCanvas([&](Canvas& canvas) {
    WalkCanvas(canvas, [&](const UiNode& node) {
      Graphic* graphic = node.object.GetComponent<Graphic>();
      if (graphic && graphic->isActiveAndEnabled()) graphic->Populate(node, painter);
    });
  });

  // Read only after the last Populate: an atlas y of 512 is 0.5 at height 1024, but 0.25 once the
  // atlas has grown to 2048.
  const UiAtlas& atlas = atlas_.atlas();
  const glm::vec2 perPixel(1.0f / static_cast<float>(atlas.width), 1.0f / static_cast<float>(atlas.height));
  for (UiQuad& quad : drawList_.quads) {
    for (glm::vec2& uv : quad.uvs) uv *= perPixel;
  }
}

void UiSystem::Add(Canvas& canvas) {
  canvas.enableOrder_ = nextEnableOrder_++;
  canvases_.emplace_back(canvas);
  SortCanvases();
}

void UiSystem::Remove(Canvas& canvas) { std::erase(canvases_, Ref<Canvas>(canvas)); }

void UiSystem::SortCanvases() {
  // Dead refs go first because the comparison below dereferences both sides.
  std::erase_if(canvases_, [](const Ref<Canvas>& canvas) { return !canvas; });
  std::sort(canvases_.begin(), canvases_.end(), [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    // std::sort is not stable, so ties need this second key: of two canvases with equal
    // sortingOrder, the one enabled later lands on top.
    return a->enableOrder_ < b->enableOrder_;
  });
}

void UiSystem::Add(WorldLabel& label) { labels_.emplace_back(label); }

void UiSystem::Remove(WorldLabel& label) { std::erase(labels_, Ref<WorldLabel>(label)); }

}  // namespace engine
