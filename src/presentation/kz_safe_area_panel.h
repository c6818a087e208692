#pragma once

#include "platform/core/component.h"

namespace tt {

// On the root of each screen: when first started, anchors its rectangle to the screen's safe
// area, so the screen keeps clear of notches and rounded corners. Later changes of the safe
// area are not followed.
class KZ_SafeAreaPanel : public engine::Component {
 public:
  void Start() override;
};

}  // namespace tt
