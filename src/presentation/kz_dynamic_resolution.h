#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

namespace tt {

// Keeps the frame rate up on slow machines by drawing the 3D scene at a lower render scale while
// the average frame rate is too low, and raising it again once it is comfortably high. Frames are
// counted in half-second periods of real time; averaging begins at the first period slower than
// the one before and then covers every frame since the scene was loaded. At most one step per
// UpdateDelay seconds of real time.
class KZ_DynamicResolution : public engine::Component {
 public:
  float MinRenderScale = 0.5f;
  float MaxRenderScale = 1.0f;
  float RenderScaleResolution = 0.1f;
  float CurrentRenderScale = 1.0f;  // what the renderer is drawing at, as far as this knows
  float UpdateDelay = 1.0f;         // seconds of real time
  int InferiorFpsLimit = 29;        // an average below this lowers the scale
  int SuperiorFpsLimit = 49;        // an average above this raises it
  bool ShowDebugUI = false;
  engine::Ref<engine::GameObject> CanvasGO;
  engine::Ref<engine::Text> DebugText;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Logs and applies a scale different from the current one, and holds off the next change.
  void UpdateRenderScale(float newRenderScale);

  int currentAvgFps() const { return _currentAvgFps; }

 private:
  static constexpr float fpsMeasurePeriod = 0.5f;  // seconds of real time

  double RealTime() const;
  // Real time since the scene was loaded: the game's own clock runs faster while the player holds
  // the speed-up and stops under the consent window, so it would misstate frames per second.
  double LevelTime() const;
  void EndPeriod();
  void DecideScale();
  void ShowNumbers();

  std::int64_t _startFrame = -1;
  double _sceneLoadRealTime = 0;
  double _nextUpdateTime = 0;
  double _fpsNextPeriod = 0;
  bool _startAvg = false;
  int _fpsAccumulator = 0;
  int _currentFps = 0;
  int _avgFpsAccumulator = 0;
  int _currentAvgFps = 0;
};

}  // namespace tt
