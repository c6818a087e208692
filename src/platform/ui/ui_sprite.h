#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The interface's pictures, drawn by the engine itself when the atlas is made. All but the
// coin are white shapes, so an image's colour tints them.
enum class UiSprite : std::uint8_t {
  None,          // a plain rectangle of the image's colour
  RoundedPanel,  // drawn nine-sliced, so its corners keep their radius at any size
  Circle,
  Coin,          // gold, in its own colours
  Star,
  Heart,
  ArrowLeft,
  ArrowRight,
  ArrowUp,
};

inline constexpr int kUiSpriteCount = 9;

// The sprite rich text names in <sprite name="...">: the enumerator's own name.
std::optional<UiSprite> SpriteNamed(std::string_view name);

}  // namespace engine
