#include "presentation/enviro_controller.h"

#include "level/level_manager.h"
#include "level/stage_layout.h"
#include "platform/core/transform.h"

namespace tt {

void EnviroController::SetupEnviro() {
  const std::size_t stages = LevelManager::instance()->Stages.size();
  for (std::size_t i = 0; i < StageVisuals.size(); ++i)
    if (StageVisuals[i]) StageVisuals[i]->SetActive(i < stages);
  if (YardstickVisual) YardstickVisual->transform().SetPosition(glm::vec3(0.0f, 0.0f, kStageStride * static_cast<float>(stages)));
}

}  // namespace tt
