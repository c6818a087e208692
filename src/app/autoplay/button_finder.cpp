/*
 * Turns a screen or button name into something the bot can act on. A panel is looked up among
 * those registered with the GUI system, then its active descendants are searched by name, and a
 * button found there yields a tap point only if a raycast at its middle reaches it. Nothing is
 * cached, so each answer holds for the current state of the interface.
 */
#include "app/autoplay/button_finder.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "ui/gui_panel.h"
#include "ui/gui_system.h"

namespace tt {
namespace {

// Depth first, active objects only: a hidden branch holds nothing a player can tap.
engine::GameObject* FindActive(engine::GameObject& root, std::string_view name) {
  // The root's own name is not tested, only those of the objects below it.
  engine::Transform& transform = root.transform();
  for (int i = 0; i < transform.childCount(); ++i) {
    engine::GameObject& child = transform.GetChild(i).gameObject();
    if (!child.activeInHierarchy()) continue;
    // A parent wins over its descendants of the same name, and an earlier sibling's whole branch
    // over a later sibling.
    if (child.name() == name) return &child;
    if (engine::GameObject* found = FindActive(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

engine::GameObject* PanelNamed(std::string_view name) {
  const GUISystem* system = GUISystem::instance();
  if (!system) return nullptr;
  for (const engine::Ref<GUIPanel>& panel : system->allGuiPanels)
    if (panel && panel->gameObject().name() == name) return &panel->gameObject();
  return nullptr;
}

bool IsShown(engine::GameObject& root, std::string_view name) { return FindActive(root, name) != nullptr; }

std::optional<glm::vec2> ButtonTapPoint(engine::GameObject& root, std::string_view name) {
  engine::GameObject* object = FindActive(root, name);
  // The button sits on the object itself or on the face inside it.
  const engine::Button* button = object ? object->GetComponentInChildren<engine::Button>() : nullptr;
  if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) return std::nullopt;
  const engine::RectTransform* rect = button->GetComponent<engine::RectTransform>();
  const std::optional<std::array<glm::vec2, 4>> corners = rect ? rect->PixelCorners() : std::nullopt;
  if (!corners) return std::nullopt;
  // Corners 0 and 2 are taken as opposite ones: (100, 200) and (300, 260) give (200, 230).
  const glm::vec2 middle = ((*corners)[0] + (*corners)[2]) * 0.5f;
  // Whatever lies above the button there would take the tap instead.
  const engine::GameObject* hit = button->world().system<engine::EventSystem>().Raycast(middle);
  // A hit on a child of the face, such as a label, still counts as the button.
  const engine::Transform& face = button->transform();
  if (!hit || !(&hit->transform() == &face || hit->transform().IsChildOf(face))) return std::nullopt;
  return middle;
}

}  // namespace tt
