/*
 * Enabling a line puts it on the world renderer's list, and disabling takes it off.
 */
#include "platform/render/line_renderer.h"

#include "platform/core/world.h"
#include "platform/render/renderer.h"

namespace engine {

void LineRenderer::OnEnable() { world().system<Renderer>().lines_.Add(*this); }

void LineRenderer::OnDisable() { world().system<Renderer>().lines_.Remove(*this); }

}  // namespace engine
