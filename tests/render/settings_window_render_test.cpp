// The menu's settings window at the window sizes a player may have.
#include <gtest/gtest.h>

#include "render/screen_render_fixture.h"
#include "ui/gui_menu_panel.h"
#include "ui/settings_panel.h"

namespace tt {
namespace {

class SettingsWindowRenderTest : public test::ScreenRenderTest {};

// Compares pictures taken before and after the settings window is opened, with one switch left on
// and the other forced off, so both track colours are read from the same image.
TEST_P(SettingsWindowRenderTest, TheWindowFitsAndItsSwitchesShowOnInGreenAndOffInGrey) {
  const GuiMenuPanel& menu = *GuiMenuPanel::instance();
  // Taken before the tap, because the last check needs the same spot without the window over it.
  const engine::PixelImage shut = Draw(0.5, "menu");
  ExpectInsideWindow(menu.SettingsButton->gameObject());
  TapOn(menu.SettingsButton->gameObject());
  game->Progress.hapticOn = false;
  const SettingsPanel& settings = *menu.SettingsPanel;
  // The model field and the toggle are set one by one, so that both say off when the picture is
  // drawn.
  settings.HapticsToggle->SetIsOnWithoutNotify(false);
  const engine::PixelImage image = Draw(0.5, "settings_window");

  const engine::Transform& window = *settings.transform().Find("Window");
  ExpectInsideWindow(window.gameObject());
  ExpectInsideWindow(settings.ExitButton->gameObject());
  // The track at the end the knob has left, clear of the word.
  const glm::vec3 on = ColourAt(image, settings.SoundToggle->gameObject(), {0.08f, 0.5f});
  // Green and grey lie about 0.41 apart, so a tolerance of 0.1 cannot take one for the other.
  const glm::vec3 off = ColourAt(image, settings.HapticsToggle->gameObject(), {0.92f, 0.5f});
  EXPECT_LT(glm::distance(on, glm::vec3(0.22f, 0.74f, 0.3f)), 0.1f) << "sound on";
  EXPECT_LT(glm::distance(off, glm::vec3(0.42f, 0.45f, 0.52f)), 0.1f) << "vibration off";
  // Both pictures are sampled at the place the window has now.
  EXPECT_NE(ColourAt(shut, window.gameObject(), {0.5f, 0.5f}), ColourAt(image, window.gameObject(), {0.5f, 0.5f}))
      << "the window shows only once opened";
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, SettingsWindowRenderTest,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920), glm::ivec2(800, 600)),
                         test::WindowSizeName);

}  // namespace
}  // namespace tt
