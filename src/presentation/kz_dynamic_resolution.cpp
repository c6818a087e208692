#include "presentation/kz_dynamic_resolution.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/world.h"
#include "platform/log/format.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"

namespace tt {
namespace {

// Repeated float steps drift (0.9 - 0.1 is 0.79999995); on a 1/10000 grid the steps land on the
// bounds exactly.
float OnGrid(float scale) { return std::round(scale * 10000.0f) / 10000.0f; }

std::string TwoDecimals(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace

void KZ_DynamicResolution::Awake() {
  _sceneLoadRealTime = RealTime();
  _nextUpdateTime = RealTime() + UpdateDelay;
  if (CanvasGO) CanvasGO->SetActive(ShowDebugUI);
}

// The renderer starts at what this believes, so the two agree even when the scene is loaded
// again after a change.
void KZ_DynamicResolution::Start() {
  world().system<engine::Renderer>().SetRenderScale(CurrentRenderScale);
  _fpsNextPeriod = RealTime() + fpsMeasurePeriod;
  _startFrame = world().time().frameCount();
}

void KZ_DynamicResolution::Update() {
  // The starting frame ends where the first period begins; counted, it would make the first
  // period look one frame faster and its successor a drop.
  if (world().time().frameCount() == _startFrame) return;
  ++_fpsAccumulator;
  ++_avgFpsAccumulator;
  if (RealTime() > _fpsNextPeriod) EndPeriod();
  if (!_startAvg) return;
  if (RealTime() > _nextUpdateTime) DecideScale();
  if (ShowDebugUI) ShowNumbers();
}

void KZ_DynamicResolution::EndPeriod() {
  const int fps = static_cast<int>(static_cast<float>(_fpsAccumulator) / fpsMeasurePeriod);
  const int previousFps = _currentFps;
  _currentFps = fps;
  _fpsAccumulator = 0;
  // A fixed grid from the start: one long frame may end several periods in a row.
  _fpsNextPeriod += fpsMeasurePeriod;
  if (fps < previousFps) _startAvg = true;

  const double levelTime = LevelTime();
  if (!_startAvg) {
    // As if the scene had always run at this rate.
    _currentAvgFps = fps;
    _avgFpsAccumulator = static_cast<int>(levelTime * fps);
  } else if (levelTime > 2) {
    _currentAvgFps = static_cast<int>(_avgFpsAccumulator / levelTime);
  } else {
    _currentAvgFps = _currentFps;
    _avgFpsAccumulator = static_cast<int>(levelTime * _currentFps);
  }
}

void KZ_DynamicResolution::DecideScale() {
  if (_currentAvgFps < InferiorFpsLimit && CurrentRenderScale > MinRenderScale) {
    UpdateRenderScale(std::max(MinRenderScale, OnGrid(CurrentRenderScale - RenderScaleResolution)));
  } else if (_currentAvgFps > SuperiorFpsLimit && CurrentRenderScale < MaxRenderScale) {
    UpdateRenderScale(std::min(MaxRenderScale, OnGrid(CurrentRenderScale + RenderScaleResolution)));
  }
}

void KZ_DynamicResolution::UpdateRenderScale(float newRenderScale) {
  if (newRenderScale == CurrentRenderScale) return;
  engine::log::Info(engine::Format("New render scale: {0}", newRenderScale));
  world().system<engine::Renderer>().SetRenderScale(newRenderScale);
  CurrentRenderScale = newRenderScale;
  _nextUpdateTime = RealTime() + UpdateDelay;
}

void KZ_DynamicResolution::ShowNumbers() {
  if (!DebugText) return;
  DebugText->SetText(engine::Format("CurrentFPS: {0}\nCurrentScale: {1}", TwoDecimals(static_cast<float>(_currentAvgFps)),
                                    TwoDecimals(CurrentRenderScale)));
}

double KZ_DynamicResolution::RealTime() const { return world().time().realtimeSinceStartup(); }

double KZ_DynamicResolution::LevelTime() const { return RealTime() - _sceneLoadRealTime; }

}  // namespace tt
