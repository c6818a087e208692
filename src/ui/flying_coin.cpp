/*
 * Moves payout coins across the screen and does the coordinate maths for them. FlyCoin chains two
 * tweens, a rise and then a flight to CoinLandingPosition, and the callback of the second one sets
 * off the currency refresh.
 */
#include "ui/flying_coin.h"

#include "flow/game_manager.h"
#include "foundation/gui_configuration.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/tween/ease.h"
#include "platform/ui/ui_tweens.h"

namespace tt {
namespace {

// Canvas units and seconds of game time.
constexpr float kRise = 50;
constexpr float kCornerInset = 150;

}  // namespace

// Half the size reaches from the middle to the top-right corner: a holder of 1000 by 800 gives
// (350, 250).
glm::vec2 CoinLandingPosition(const engine::RectTransform& holder) {
  return holder.rect().size * 0.5f - glm::vec2(kCornerInset);
}

glm::vec2 PositionInHolder(const engine::RectTransform& element, const engine::RectTransform& holder) {
  const auto corners = element.PixelCorners();
  const auto toPixels = holder.LocalToPixels();
  const auto toHolder = toPixels ? toPixels->Inverse() : std::nullopt;
  if (!corners || !toHolder) return glm::vec2(0);
  // Corners 0 and 2 are diagonally opposite, so their average is the element's middle.
  return (*toHolder)(((*corners)[0] + (*corners)[2]) * 0.5f);
}

void FlyCoin(const engine::Prefab& coinTemplate, engine::RectTransform& holder, glm::vec2 from, RateLimitedSound& riseSound,
             RateLimitedSound& flySound) {
  if (!coinTemplate.build) return;
  riseSound.Play();
  engine::GameObject& coin = holder.gameObject().world().Instantiate(coinTemplate, &holder.transform());
  engine::RectTransform* rect = coin.GetComponent<engine::RectTransform>();
  if (!rect) return;
  rect->SetAnchoredPosition(from);
  // The tweens run on after this call returns, so the callback checks through these references
  // that coin and holder still exist.
  engine::Ref<engine::RectTransform> flying(*rect);
  engine::Ref<engine::RectTransform> landing(holder);
  RateLimitedSound* fly = &flySound;
  engine::AnchorMoveTo(*rect, from + glm::vec2(0, kRise), kFlyingCoinRiseSeconds).OnComplete([flying, landing, fly] {
    if (!flying || !landing) return;
    fly->Play();
    // The landing point is worked out only now, from the holder's size at the end of the rise.
    engine::AnchorMoveTo(*flying, CoinLandingPosition(*landing), GUIConfiguration::instance().CoinAnimTime)
        .SetEase(engine::Ease::InQuart)
        .OnComplete([] {
          if (GameManager* game = GameManager::instance()) game->AddCoins(0);
        });
  });
}

}  // namespace tt
