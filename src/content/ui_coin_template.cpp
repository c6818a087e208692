#include "content/ui_coin_template.h"

#include "foundation/assets_configuration.h"
#include "foundation/gui_configuration.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/destroy_go.h"
#include "ui/flying_coin.h"

namespace tt {
namespace {

// Canvas units (1080 x 1920 reference): readable at a glance, small beside the coin counter.
constexpr float kCoinSize = 90;
// The coin outlives its rise and flight by a margin, so the flight's last step runs before the
// coin goes.
constexpr float kMarginSeconds = 0.2f;

}  // namespace

engine::Prefab UICoinTemplate() {
  return {AssetsConfiguration::instance().UICoinTemplate, [](engine::GameObject& root) {
            engine::RectTransform& rect = root.AddComponent<engine::RectTransform>();
            rect.SetSizeDelta({kCoinSize, kCoinSize});
            engine::Image& image = root.AddComponent<engine::Image>();
            image.SetSprite(engine::UiSprite::Coin);
            image.SetRaycastTarget(false);
            root.AddComponent<DestroyGO>().time =
                GUIConfiguration::instance().CoinAnimTime + kFlyingCoinRiseSeconds + kMarginSeconds;
          }};
}

}  // namespace tt
