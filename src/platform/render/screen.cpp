/*
 * Stores the screen size; 0x600, for example, becomes 1x600.
 */
#include "platform/render/screen.h"

#include <glm/common.hpp>

namespace engine {

void Screen::SetSize(glm::ivec2 pixels) { size_ = glm::max(pixels, glm::ivec2(1)); }

}  // namespace engine
