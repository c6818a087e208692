#pragma once

#include <glm/vec2.hpp>

namespace engine {

// All in window pixels.
struct PointerEventData {
  glm::vec2 position{0};
  glm::vec2 delta{0};          // since the previous event of this press
  glm::vec2 pressPosition{0};
};

// Implemented by components of interface elements. The event system sends a press to the
// nearest element, from the top-most one hit up through its parents, that has an enabled
// PointerHandler; the release goes there too, and the click when the pointer comes up over
// that same element. Every enabled handler on that element gets the call.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
};

// Found the same way, separately: a drag begins once a press has moved beyond the drag
// threshold. The deltas of OnBeginDrag (measured from the press), the OnDrags and OnEndDrag
// add up to the whole movement from press to release. A drag taken by another element than
// the pressed one cancels that element's click.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace engine
