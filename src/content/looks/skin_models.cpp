/*
 * Keeps a table of shop-skin designs and turns the one asked for into child mesh objects.
 * BuildSkinModel searches the table by template name and hands the matching design's parts to
 * AddPart, which hangs them under the caller's root. The table is filled on the first request and
 * shared by later ones. Placements are in root's space at level-0 sizes, and root's own scale is
 * neither read nor set here.
 */
#include "content/looks/skin_models.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "content/looks/mesh_part.h"
#include "content/looks/stickman_rig.h"
#include "platform/math/rotation.h"

namespace tt {
namespace {

using engine::Mesh;

// Designs() fills these fields by position: mesh, then position, scale and rotation, then colour.
// Position and scale are both glm::vec3, so swapping them in PartPlacement would still compile and
// spoil the table.
struct SkinPart {
  Mesh mesh;
  PartPlacement placement;
  glm::vec4 color;
};

struct SkinDesign {
  // Owns no characters: the literals in Designs() last as long as the program, but a name put
  // together at run time would dangle.
  std::string_view name;
  std::vector<SkinPart> parts;
};

// Level-0 sizes the designs are drawn against.
constexpr float kHeadTop = stickman::kHeadDiameter / 2;
constexpr float kTorsoBack = -stickman::kTorsoSize.z / 2;

// Items are held pointing forwards and up, 60 degrees from the hanging arm.
glm::quat Held() { return engine::Euler(60, 0, 0); }
// `distance` from the hand along the held item.
glm::vec3 AlongItem(float distance) { return Held() * glm::vec3(0, distance, 0); }

// A shirt body a little larger than the torso, so it covers it whatever the torso's shape.
SkinPart ShirtBody(glm::vec4 color) { return {Mesh::Box, {{0, 0, 0}, {0.138f, 0.16f, 0.1f}, {}}, color}; }
// A mark on the shirt's back, where the camera behind the army sees it.
SkinPart BackMark(glm::vec3 size, float height, glm::vec4 color) {
  // With the 0.01 depth both callers pass, the mark reaches from 0.003 to 0.013 behind the torso's
  // back. ShirtBody's back face is at z = -0.05, so the mark shows only while kTorsoBack is below
  // -0.037.
  return {Mesh::Box, {{0, height, kTorsoBack - 0.008f}, size, {}}, color};
}

// Box and Sphere are 1 across at scale 1, but Cylinder and Capsule are 2 tall, so their y scale is
// half their height. The Shovel's handle, 0.11 around 0.08, runs from -0.03 to 0.19 along the
// item; its blade, a Box 0.075 long around 0.22, starts at 0.1825, so the two overlap and leave no
// gap.
std::vector<SkinDesign> Designs() {
  const glm::quat none{1, 0, 0, 0};
  // One such cylinder makes both VikingHelmet horns: a y scale of 0.13 gives 0.26 of length, which
  // sticks out on either side of the 0.15 wide helmet.
  const glm::quat sideways = engine::Euler(0, 0, 90);  // a cylinder lying along x
  return {
      // Hats, on the head's centre.
      {"BaseballCap",
       {{Mesh::Sphere, {{0, 0.03f, 0}, {0.142f, 0.1f, 0.142f}, none}, Rgb(220, 40, 40)},
        {Mesh::Box, {{0, 0.035f, 0.075f}, {0.11f, 0.012f, 0.08f}, none}, Rgb(180, 25, 25)}}},
      {"Bandana",
       {{Mesh::Cylinder, {{0, 0.022f, 0}, {0.14f, 0.014f, 0.14f}, none}, Rgb(230, 60, 60)},
        {Mesh::Box, {{0, 0.02f, -0.075f}, {0.04f, 0.035f, 0.03f}, none}, Rgb(200, 40, 40)}}},
      {"Beanie",
       {{Mesh::Sphere, {{0, 0.025f, 0}, {0.145f, 0.11f, 0.145f}, none}, Rgb(250, 150, 40)},
        {Mesh::Sphere, {{0, kHeadTop + 0.025f, 0}, glm::vec3(0.05f), none}, Rgb(255, 245, 230)}}},
      {"CowboyHat",
       {{Mesh::Cylinder, {{0, 0.04f, 0}, {0.25f, 0.006f, 0.25f}, none}, Rgb(150, 95, 45)},
        {Mesh::Cylinder, {{0, 0.075f, 0}, {0.11f, 0.035f, 0.11f}, none}, Rgb(130, 80, 35)}}},
      {"PirateHat",
       {{Mesh::Box, {{0, 0.065f, 0}, {0.2f, 0.05f, 0.1f}, none}, Rgb(30, 30, 35)},
        {Mesh::Box, {{0, 0.068f, -0.051f}, {0.05f, 0.035f, 0.01f}, none}, Rgb(245, 245, 245)}}},
      {"VikingHelmet",
       {{Mesh::Sphere, {{0, 0.02f, 0}, {0.15f, 0.12f, 0.15f}, none}, Rgb(150, 155, 165)},
        {Mesh::Cylinder, {{0, 0.05f, 0}, {0.025f, 0.13f, 0.025f}, sideways}, Rgb(245, 235, 205)}}},
      {"Crown",
       {{Mesh::Cylinder, {{0, kHeadTop + 0.01f, 0}, {0.11f, 0.028f, 0.11f}, none}, Rgb(255, 205, 30)},
        {Mesh::Sphere, {{0, kHeadTop + 0.012f, 0.055f}, glm::vec3(0.03f), none}, Rgb(220, 20, 60)}}},
      {"WizardHat",
       {{Mesh::Cylinder, {{0, 0.04f, 0}, {0.2f, 0.006f, 0.2f}, none}, Rgb(90, 50, 170)},
        {Mesh::Cone, {{0, 0.14f, 0}, {0.14f, 0.2f, 0.14f}, engine::Euler(-12, 0, 0)}, Rgb(110, 60, 200)}}},
      {"AstronautHelmet",
       {{Mesh::Sphere, {{0, 0.005f, 0}, glm::vec3(0.19f), none}, Rgb(245, 245, 250)},
        {Mesh::Sphere, {{0, 0.005f, 0.06f}, {0.13f, 0.09f, 0.08f}, none}, Rgb(40, 60, 120)}}},

      // Shirts, on the chest's centre.
      {"StripedShirt",
       {ShirtBody(Rgb(245, 245, 245)), {Mesh::Box, {{0, 0.01f, 0}, {0.142f, 0.045f, 0.104f}, none}, Rgb(220, 40, 50)}}},
      {"Hoodie",
       {ShirtBody(Rgb(120, 125, 135)), {Mesh::Sphere, {{0, 0.075f, -0.05f}, {0.11f, 0.08f, 0.06f}, none}, Rgb(100, 105, 115)}}},
      {"TankTop", {{Mesh::Box, {{0, -0.01f, 0}, {0.132f, 0.14f, 0.098f}, none}, Rgb(250, 250, 250)}}},
      {"CamoShirt", {ShirtBody(Rgb(110, 125, 60)), BackMark({0.07f, 0.06f, 0.01f}, 0.02f, Rgb(60, 75, 35))}},
      {"FootballJersey", {ShirtBody(Rgb(250, 130, 20)), BackMark({0.05f, 0.07f, 0.01f}, 0.01f, Rgb(255, 255, 255))}},
      {"HawaiianShirt",
       {ShirtBody(Rgb(30, 200, 190)), {Mesh::Sphere, {{0.02f, 0.03f, kTorsoBack - 0.01f}, glm::vec3(0.05f), none}, Rgb(255, 90, 170)}}},
      {"KnightArmour",
       {{Mesh::Box, {{0, 0, 0}, {0.142f, 0.165f, 0.104f}, none}, Rgb(185, 190, 200)},
        {Mesh::Box, {{0, 0.07f, 0}, {0.2f, 0.035f, 0.11f}, none}, Rgb(140, 145, 155)}}},
      {"Tuxedo", {ShirtBody(Rgb(25, 25, 30)), {Mesh::Box, {{0, 0.02f, 0.046f}, {0.05f, 0.11f, 0.012f}, none}, Rgb(250, 250, 250)}}},
      {"SuperheroSuit",
       {ShirtBody(Rgb(40, 70, 220)), {Mesh::Box, {{0, -0.02f, kTorsoBack - 0.01f}, {0.13f, 0.2f, 0.01f}, engine::Euler(-8, 0, 0)}, Rgb(220, 30, 40)}}},

      // Items, gripped at the hand.
      {"WoodenSword",
       {{Mesh::Box, {AlongItem(0.12f), {0.026f, 0.19f, 0.008f}, Held()}, Rgb(200, 150, 90)},
        {Mesh::Box, {AlongItem(0.025f), {0.075f, 0.014f, 0.02f}, Held()}, Rgb(120, 80, 40)}}},
      {"Shovel",
       {{Mesh::Cylinder, {AlongItem(0.08f), {0.016f, 0.11f, 0.016f}, Held()}, Rgb(150, 100, 55)},
        {Mesh::Box, {AlongItem(0.22f), {0.065f, 0.075f, 0.01f}, Held()}, Rgb(150, 155, 160)}}},
      {"BaseballBat", {{Mesh::Capsule, {AlongItem(0.1f), {0.032f, 0.1f, 0.032f}, Held()}, Rgb(215, 170, 110)}}},
      {"Umbrella",
       {{Mesh::Cylinder, {{0, 0.1f, 0.03f}, {0.01f, 0.14f, 0.01f}, engine::Euler(12, 0, 0)}, Rgb(60, 60, 60)},
        {Mesh::Cone, {{0, 0.26f, 0.065f}, {0.32f, 0.09f, 0.32f}, engine::Euler(12, 0, 0)}, Rgb(230, 50, 120)}}},
      {"FryingPan",
       {{Mesh::Box, {AlongItem(0.05f), {0.022f, 0.1f, 0.012f}, Held()}, Rgb(60, 40, 30)},
        {Mesh::Cylinder, {AlongItem(0.15f), {0.12f, 0.012f, 0.12f}, Held() * engine::Euler(90, 0, 0)}, Rgb(55, 55, 60)}}},
      {"MagicWand",
       {{Mesh::Cylinder, {AlongItem(0.06f), {0.012f, 0.075f, 0.012f}, Held()}, Rgb(45, 30, 25)},
        {Mesh::Sphere, {AlongItem(0.15f), glm::vec3(0.045f), none}, Rgb(255, 235, 80)}}},
      {"Trident",
       {{Mesh::Cylinder, {AlongItem(0.1f), {0.014f, 0.17f, 0.014f}, Held()}, Rgb(230, 180, 40)},
        {Mesh::Box, {AlongItem(0.25f), {0.08f, 0.05f, 0.012f}, Held()}, Rgb(250, 210, 60)}}},
      {"GoldenSword",
       {{Mesh::Box, {AlongItem(0.14f), {0.032f, 0.23f, 0.01f}, Held()}, Rgb(255, 205, 40)},
        {Mesh::Box, {AlongItem(0.025f), {0.085f, 0.016f, 0.026f}, Held()}, Rgb(190, 130, 20)}}},
  };
}

const std::vector<SkinDesign>& AllDesigns() {
  // A function-local static is built on the first call, once even if threads race for it, and the
  // reference handed out holds until the program exits.
  static const std::vector<SkinDesign> designs = Designs();
  return designs;
}

}  // namespace

// Adds to root without clearing it, so a second call on the same root leaves both sets of meshes
// there.
void BuildSkinModel(engine::GameObject& root, std::string_view skinTemplate) {
  for (const SkinDesign& design : AllDesigns()) {
    // The match is exact and case-sensitive: "Crown" is found, "crown" is not. Of two designs with
    // one name, the earlier would win.
    if (design.name != skinTemplate) continue;
    for (const SkinPart& part : design.parts) AddPart(root, "Mesh", part.mesh, part.placement, part.color);
    return;
  }
  // Reached only when no name matched, before any part was added, so root is unchanged when this
  // throws.
  throw std::invalid_argument("No skin model named " + std::string(skinTemplate));
}

}  // namespace tt
