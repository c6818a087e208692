#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tt {

class Gate;

// A gate's numbers over its tower: panel 1 the removal or division, 2 the coins, 3 the addition
// or multiplication, 4 the merge sign.
class GateGUI : public engine::Component {
 public:
  std::array<engine::Ref<engine::GameObject>, 4> Panels;
  std::array<engine::Ref<engine::Text>, 3> Texts;
  std::array<engine::Ref<engine::Image>, 3> Icons;

  void Setup(const Gate& gate);
  void HidePanels();
  void UpdateMinus(int minusLeft);

 private:
  void Show(int panel, bool shown);
  void Write(int panel, std::string text);
};

}  // namespace tt
