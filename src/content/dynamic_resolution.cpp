/*
 * Builds an object holding a KZ_DynamicResolution component and, as its child, a separate canvas
 * with a dark panel and an empty text. The canvas and text are then handed to the component, which
 * is how it reaches its own display.
 */
#include "content/dynamic_resolution.h"

#include "content/screen_parts.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/kz_dynamic_resolution.h"

namespace tt {
namespace {

// Above the screens and the consent window (100).
constexpr int kDebugSortingOrder = 110;

}  // namespace

void BuildDynamicResolution(engine::World& world) {
  engine::GameObject& object = world.CreateGameObject("DynamicResolution");
  KZ_DynamicResolution& resolution = object.AddComponent<KZ_DynamicResolution>();
  engine::GameObject& canvas = world.CreateGameObject("DynamicResolutionCanvas", &object.transform());
  canvas.AddComponent<engine::Canvas>().SetSortingOrder(kDebugSortingOrder);
  engine::GameObject& box = world.CreateGameObject("DebugPanel", &canvas.transform());
  Place(box, {0, 1}, {30, -330}, {560, 150});
  // Raycasts are off because this canvas sorts above the screens, where the panel would otherwise
  // take taps meant for controls beneath it.
  AddRoundedPanel(box, kScreenDark, 24).SetRaycastTarget(false);
  engine::Text& text = AddLabel(world, box.transform(), "", 44);
  resolution.ShowDebugUI = false;
  resolution.CanvasGO = canvas;
  resolution.DebugText = text;
}

}  // namespace tt
