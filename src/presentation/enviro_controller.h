#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace tt {

// The scenery around a level: a ground piece under each of its stages and the yardstick's
// scenery behind the last one.
class EnviroController : public engine::Component {
 public:
  // The last one activated; null when none is.
  static EnviroController* instance() { return _instance.Get(); }

  // Entry i lies under stage i.
  std::vector<engine::Ref<engine::GameObject>> StageVisuals;
  engine::Ref<engine::GameObject> YardstickVisual;

  void OnEnable() override { _instance = *this; }

  // Shows the ground pieces of the current level's stages and puts the yardstick one stride
  // past the last stage's stride, at z = 25 x the number of stages.
  void SetupEnviro();

 private:
  static inline engine::Ref<EnviroController> _instance;
};

}  // namespace tt
