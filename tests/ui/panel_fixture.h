#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/gui_root.h"
#include "content/panel_root.h"
#include "foundation/gui_configuration.h"
#include "foundation/messenger_internal.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/render/screen.h"
#include "ui/gui_panel.h"
#include "ui/gui_system.h"

namespace tt::test {

// The screens' canvas on a 1080 x 1920 screen, where a canvas unit is a pixel, with fade
// times that differ from one another so that a wrong one shows. Panels are built as the
// game builds them and register on the next frame.
class PanelTest : public ::testing::Test {
 protected:
  static GUIConfiguration ShortTimes() {
    GUIConfiguration config;
    config.showScreenTime = 0.5f;
    config.hideScreenTime = 0.25f;
    config.showPopupTime = 0.3f;
    config.hidePopusTime = 0.2f;
    config.losePanelDelay = 1.5f;
    return config;
  }
  // The short times with one change.
  template <class Change>
  static GUIConfiguration ShortTimes(Change change) {
    GUIConfiguration config = ShortTimes();
    change(config);
    return config;
  }

  explicit PanelTest(GUIConfiguration config = ShortTimes()) : timings(config) {
    world.system<engine::Screen>().SetSize({1080, 1920});
  }
  ~PanelTest() override { world.DestroyImmediate(gui); }

  GUIPanel& Panel(PanelNameID id, GUIPanelSettings settings = {}) {
    settings.nameID = id;
    return BuildPanel(world, gui.transform(), std::string(PanelNameIDName(id)), settings).panel;
  }
  // Records the panel's show and hide events, in order, into `journal`.
  void Watch(GUIPanel& panel) {
    panel.PreShowEvent.AddListener([this] { journal.push_back("PreShow"); });
    panel.PostShowEvent.AddListener([this] { journal.push_back("PostShow"); });
    panel.PreHideEvent.AddListener([this] { journal.push_back("PreHide"); });
    panel.PostHideEvent.AddListener([this] { journal.push_back("PostHide"); });
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60);
  }
  // Frames of 1/60 s of real time: whole frames, rounded.
  void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }
  std::int64_t NextFrame() const { return world.time().frameCount() + 1; }

  static bool Shown(const GUIPanel& panel) { return panel.IsPanelActiveAndVIsible() && panel.isPanelVisible; }
  static bool Hidden(const GUIPanel& panel) {
    return !panel.view()->gameObject().activeSelf() && panel.view()->alpha() == 0 && !panel.isPanelVisible;
  }

  // First, so the configuration is in place before the panel system is built, and the event
  // bus is emptied after its listeners have left.
  struct Timings {
    explicit Timings(const GUIConfiguration& config) { GUIConfiguration::SetInstance(config); }
    ~Timings() {
      MessengerInternal::Cleanup();
      GUIConfiguration::SetInstance(std::nullopt);
    }
  } timings;
  engine::World world;
  engine::GameObject& gui = BuildGuiRoot(world);
  GUISystem& system = *GUISystem::instance();
  engine::ScriptedInput& script = world.system<engine::Input>().AddSource<engine::ScriptedInput>();
  std::vector<std::string> journal;
};

}  // namespace tt::test
