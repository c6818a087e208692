/*
 * Builds the scenery of a stage from simple meshes hung under a root that the caller places. The
 * builders keep no state and don't depend on each other's order; each just adds children to its
 * root. AddPad and AddBanner are shared by several looks, so changing either alters all of those.
 * Flat markings take their tops from the ground:: heights, which set how they layer where they
 * overlap.
 */
#include "content/looks/stage_looks.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "content/looks/ground_layers.h"
#include "content/looks/mesh_part.h"
#include "platform/core/world.h"
#include "platform/math/rotation.h"

namespace tt {
namespace {

using engine::Mesh;

constexpr float kDiscHalfThickness = 0.0015f;  // of a Cylinder lying on the ground

// A flat disc whose top is at `top`.
void AddDisc(engine::GameObject& root, const char* name, float diameter, float top, glm::vec4 color) {
  // A Cylinder is 2 tall at scale 1, so its y scale is half the thickness, and the centre sits
  // that far below `top`.
  AddPart(root, name, Mesh::Cylinder, {{0, top - kDiscHalfThickness, 0}, {diameter, kDiscHalfThickness, diameter}, {}}, color);
}

// A rim and a lighter middle, flush with the ground so soldiers on it keep their shadows.
void AddPad(engine::GameObject& root, float diameter, glm::vec4 rim, glm::vec4 middle) {
  // The rim is a full disc under the pad, its top 0.001 lower so the two don't flicker. At
  // diameter 2 the pad is 1.7 across, leaving a ring 0.15 wide.
  AddDisc(root, "Rim", diameter, ground::kPadTop - 0.001f, rim);
  AddDisc(root, "Pad", diameter - 0.3f, ground::kPadTop, middle);
}

// A pole standing on the ground with a cloth hanging from its top towards `side` (+1: +x), facing
// the camera. `cloth` is its size across and down.
void AddBanner(engine::GameObject& root, glm::vec3 foot, float height, float side, glm::vec4 pole, glm::vec4 color,
               glm::vec2 cloth = {0.46f, 0.36f}, float poleWidth = 0.06f) {
  AddPart(root, "Pole", Mesh::Cylinder, {foot + glm::vec3(0, height / 2, 0), {poleWidth, height / 2, poleWidth}, {}}, pole);
  // The cloth starts 0.03 from the pole's axis and 0.04 below its top. `side` multiplies the
  // offset, so anything but +1 or -1 would pull the cloth off the pole.
  AddPart(root, "Banner", Mesh::Box,
          {foot + glm::vec3(side * (cloth.x / 2 + 0.03f), height - cloth.y / 2 - 0.04f, 0), {cloth.x, cloth.y, 0.03f}, {}}, color);
}

}  // namespace

void BuildStartingPointLook(engine::GameObject& root) {
  AddPad(root, 2.0f, Rgb(35, 85, 200), Rgb(95, 155, 245));
  AddBanner(root, {-1.2f, 0, -0.1f}, 1.45f, 1, Rgb(235, 235, 240), Rgb(40, 100, 235));
}

void BuildTowerLook(engine::GameObject& root) {
  AddPad(root, 2.0f, Rgb(125, 130, 145), Rgb(200, 204, 214));
  const glm::vec4 stone = Rgb(140, 145, 160);
  for (const float side : {-1.0f, 1.0f}) {
    AddPart(root, "Post", Mesh::Box, {{side * 1.05f, 0.75f, 0.55f}, {0.22f, 1.5f, 0.22f}, {}}, stone);
  }
  constexpr float kBeamDepth = 0.3f;
  // kGateBeamFront is the middle of the front face, so the centre lies half the depth further
  // along +Z and the face stays put if the depth changes. The beam's underside, 1.58 - 0.13 =
  // 1.45, overlaps the 1.5 tall posts.
  AddPart(root, "Beam", Mesh::Box, {kGateBeamFront + glm::vec3(0, 0, kBeamDepth / 2), {kGateBeamLength, 0.26f, kBeamDepth}, {}},
          Rgb(245, 190, 55));
}

void BuildEnemyPlatformLook(engine::GameObject& root) { AddPad(root, 3.2f, Rgb(115, 18, 24), Rgb(170, 48, 48)); }

void BuildStageBannerLook(engine::GameObject& root, bool player, float side) {
  constexpr float kHeight = 2.1f;
  constexpr glm::vec2 kCloth(1.25f, 0.85f);
  const glm::vec4 pole = player ? Rgb(235, 235, 240) : Rgb(60, 30, 30);
  const glm::vec4 cloth = player ? Rgb(40, 100, 235) : Rgb(230, 40, 40);
  const glm::vec4 stripe = player ? Rgb(245, 248, 255) : Rgb(95, 12, 18);
  const glm::vec4 knob = player ? Rgb(255, 205, 60) : Rgb(60, 30, 30);
  AddBanner(root, {}, kHeight, side, pole, cloth, kCloth, 0.09f);
  // A band across the cloth, just in front of it, so the flag reads as a flag from afar.
  const float clothMiddle = kHeight - kCloth.y / 2 - 0.04f;
  // 0.03 and 0.04 repeat AddBanner's cloth offsets and must change with them. The stripe spans z
  // -0.03 to -0.01 and the cloth's face is at -0.015, so the stripe stands out on the -Z side
  // only.
  AddPart(root, "Stripe", Mesh::Box,
          {{side * (kCloth.x / 2 + 0.03f), clothMiddle, -0.02f}, {kCloth.x, kCloth.y * 0.22f, 0.02f}, {}}, stripe);
  AddPart(root, "Knob", Mesh::Sphere, {{0, kHeight + 0.06f, 0}, glm::vec3(0.2f), {}}, knob);
}

void BuildSelectedIndicator(engine::GameObject& root) {
  constexpr int kSegments = 16;
  constexpr float kRadius = 1.2f;
  const float gap = glm::two_pi<float>() * kRadius / kSegments;
  for (int i = 0; i < kSegments; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / kSegments;
    const glm::vec3 out(std::sin(angle), 0, std::cos(angle));
    // `out` turned a quarter about y, giving the ring's tangent: at i = 0, out is +Z and along is
    // +X. The segment's long side is its z, which has to follow this.
    const glm::vec3 along(out.z, 0, -out.x);
    AddPart(root, "Segment", Mesh::Box,
            {out * kRadius + glm::vec3(0, ground::kIndicatorTop - 0.002f, 0), {0.1f, 0.004f, gap * 0.7f},
             engine::LookRotation(along)},
            Rgb(255, 232, 70));
  }
}

void BuildCurveOnGround(engine::GameObject& root, const engine::CurvePath& curve) {
  constexpr float kClearance = 1.05f;  // from each end: the pads' half width
  constexpr float kSpacing = 0.42f;
  const float length = curve.Length();
  // Spacing is fixed, not stretched to fit: a length of 16 gives 34 dashes, the last at 14.91 of
  // the permitted 14.95. A curve shorter than 2.1 gets none.
  for (float distance = kClearance; distance <= length - kClearance; distance += kSpacing) {
    const glm::vec3 point = curve.PointAtDistance(distance, engine::EndOfPath::Stop);
    const glm::vec3 direction = curve.DirectionAtDistance(distance, engine::EndOfPath::Stop);
    AddPart(root, "Dash", Mesh::Box,
            {glm::vec3(point.x, ground::kRouteTop - 0.002f, point.z), {0.14f, 0.004f, 0.24f},
             engine::LookRotation(glm::vec3(direction.x, 0, direction.z))},
            Rgb(255, 255, 250));
  }
}

void BuildGroundPiece(engine::GameObject& root, float length) {
  constexpr float kWidth = 10;
  constexpr float kDepth = 0.3f;
  const float middle = length / 2 - kGroundLead;
  AddPart(root, "Strip", Mesh::Box, {{0, -kDepth / 2, middle}, {kWidth, kDepth, length}, {}}, Rgb(228, 220, 200));
  for (const float side : {-1.0f, 1.0f}) {
    // Each kerb overlaps the strip's edge by 0.03, so no seam shows. Its bottom is level with the
    // strip's at -0.3 and its top stands at 0.06.
    AddPart(root, "Kerb", Mesh::Box, {{side * (kWidth / 2 + 0.1f), -kDepth / 2 + 0.03f, middle}, {0.26f, kDepth + 0.06f, length}, {}},
            Rgb(165, 150, 130));
  }
}

}  // namespace tt
