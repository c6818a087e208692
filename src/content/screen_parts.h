#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/ui_sprite.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class World;
}  // namespace engine

namespace tt {

// The screens' common parts, sized in canvas units of the 1080 x 1920 reference.

// Where an element sits: anchored at `anchor` of its parent (pivot there too), moved by `offset`.
engine::RectTransform& Place(engine::GameObject& object, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);

// A child of `parent` placed from its centre: `position` from the parent's centre, `size` wide.
engine::GameObject& AddPart(engine::Transform& parent, const char* name, glm::vec2 position, glm::vec2 size);

// A label filling its parent, in white, centred.
engine::Text& AddLabel(engine::World& world, engine::Transform& parent, std::string text, float fontSize);

// A rounded panel of one colour.
engine::Image& AddRoundedPanel(engine::GameObject& object, glm::vec4 color, float cornerRadius);

// The player's coins in the top-right corner of `parent`, refreshed as they change.
void BuildCoinCounter(engine::World& world, engine::Transform& parent);

// A shape of one colour that the pointer passes through, for the pictures on a control.
engine::Image& AddShape(engine::GameObject& object, engine::UiSprite sprite, glm::vec4 color);

inline constexpr glm::vec4 kScreenDark{0.08f, 0.1f, 0.2f, 0.72f};

}  // namespace tt
