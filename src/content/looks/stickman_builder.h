#pragma once

#include <memory>
#include <optional>

#include <glm/vec4.hpp>

#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/mesh.h"

namespace tt {

// The parts of a built stickman that game components hold on to. Valid as long as the figure.
struct StickmanRig {
  engine::GameObject* visual;  // the model; hiding it hides the figure and its shadow
  engine::Transform* head;     // hats go here
  engine::Transform* chest;    // shirts
  engine::Transform* hand;     // items held in the hand
  engine::Animator* animator;  // on `visual`, with the run and idle states, idling at first
  engine::GameObject* shadow;  // the blob shadow while active
};

// What tells one stickman from another. Six body meshes whatever the look: head, torso, two
// arms, two legs; an armoured chest and a shield change the kind of a part, not their number.
// The extras add meshes of their own, each clear of the bones the shop's skins are worn on.
struct StickmanLook {
  float scale = 1;  // of the 0.5-unit level-0 rig
  glm::vec4 body{1};
  glm::vec4 head{1};
  engine::Mesh torso = engine::Mesh::Capsule;  // a Box reads as a breastplate
  float limbThickness = 1;
  std::optional<glm::vec4> shield;  // the left arm carries a round shield instead of hanging bare
  std::optional<glm::vec4> shoulderPads;  // a rounded pad over each shoulder
  std::optional<glm::vec4> belt;          // round the waist, under a shirt's hem
  std::optional<glm::vec4> glow;          // a bright disc on the ground around the feet
  int banners = 0;                        // pennants on poles over the back: 0, 1 or 2
  glm::vec4 bannerCloth{1};

  bool operator==(const StickmanLook&) const = default;
};

// Who needs a stickman's bones where the clips put them. Only a figure whose bones carry bodies of
// their own (a ragdoll) has them posed each frame, with an object for each of its meshes below
// its bones. The others leave them at rest and are drawn from the shared poses of the clips: their
// meshes have no objects, a FigureRenderer on the Visual draws them all from one list that every
// figure of the look shares, and whatever is worn on a bone is attached to the animator
// (Animator::Attach) to move with it. Of their bones, only the head, chest and hand are objects,
// directly below the Visual where the rest pose puts them.
enum class StickmanBones { Drawn, Posed };

// The stickman's bones at rest, shared by every stickman.
const std::shared_ptr<const engine::Skeleton>& StickmanSkeleton();

// Builds "Visual" (the animated model) and "Shadow" under `root`, feet at root's origin,
// facing root's +Z.
StickmanRig BuildStickman(engine::GameObject& root, const StickmanLook& look, StickmanBones bones = StickmanBones::Drawn);

}  // namespace tt
