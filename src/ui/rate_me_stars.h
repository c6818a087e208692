#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

namespace tt {

// One star of the rating row.
struct ButtonClass {
  engine::Ref<engine::Button> starButton;
  engine::Ref<engine::GameObject> activeStar;  // the lit look, shown over the dark star
};

// The rating row: tapping the k-th star lights stars 1 to k.
class RateMeStars : public engine::Component {
 public:
  std::vector<ButtonClass> stars;

  void Start() override;

  // Star i (from 0) lit when i <= index.
  void SetActiveStars(int index);
  // Reports the lit stars as the "Rated" event; true for 4 or 5.
  bool CanVote() const;
};

}  // namespace tt
