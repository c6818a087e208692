#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

namespace tt {

class Bushes;

// A bush's label: one panel with one text, over the bush.
class BushesGUI : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Panel1;
  engine::Ref<engine::Text> Text1;

  // Writes what the bush does; the panel keeps its visibility.
  void Setup(const Bushes& bush);
  void UpdateMinus(int minusLeft);
  void HidePanels();

 private:
  void Write(std::string text);
};

}  // namespace tt
