/*
 * Follows the menu and gameplay screens through a start and a back step in the real game,
 * comparing the panels and their history with the game state.
 */
#include <gtest/gtest.h>

#include "content/main_scene_fixture.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "ui/gui_panel.h"
#include "ui/gui_system.h"

namespace tt {
namespace {

using History = std::vector<PanelNameID>;

// The real game with its own screens.
class PanelScenarioTest : public test::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    if (HasFatalFailure()) return;
    system = GUISystem::instance();
    ASSERT_NE(system, nullptr);
    menu = PanelNamed(PanelNameID::Menu);
    gameplay = PanelNamed(PanelNameID::Gameplay);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(gameplay, nullptr);
    game->GoToMenu();
    // Gives the menu time to finish showing, so the tests start from a settled screen.
    Step(60);
  }

  // Returns the first registered panel with this id, skipping empty references, or null if there
  // is none.
  GUIPanel* PanelNamed(PanelNameID id) const {
    for (const engine::Ref<GUIPanel>& panel : system->allGuiPanels)
      if (panel && panel->nameID == id) return panel.Get();
    return nullptr;
  }

  GUISystem* system = nullptr;
  GUIPanel* menu = nullptr;
  GUIPanel* gameplay = nullptr;
  engine::ScriptedInput& script = world.system<engine::Input>().AddSource<engine::ScriptedInput>();
};

TEST_F(PanelScenarioTest, TheScreensFollowTheGameAndTheBackKeyLeavesTheStateAlone) {
  EXPECT_TRUE(menu->IsPanelActiveAndVIsible());
  EXPECT_EQ(system->panelHistory, History{PanelNameID::Menu});
  StartFromMenu();
  Step(60);
  EXPECT_TRUE(gameplay->IsPanelActiveAndVIsible());
  EXPECT_FALSE(menu->view()->gameObject().activeSelf());
  // The extra parentheses keep the macro from splitting the braced list at its comma.
  EXPECT_EQ(system->panelHistory, (History{PanelNameID::Menu, PanelNameID::Gameplay}));

  // The back step changes panels only: the history loses its last entry and the menu shows, while
  // the game state stays Gameplay.
  script.Back(world.time().frameCount() + 1);
  Step(60);
  EXPECT_TRUE(menu->IsPanelActiveAndVIsible()) << "the menu shows on top of the gameplay screen";
  EXPECT_TRUE(gameplay->IsPanelActiveAndVIsible());
  EXPECT_EQ(system->panelHistory, History{PanelNameID::Menu});
  EXPECT_EQ(game->GameState(), GameState::Gameplay);
}

}  // namespace
}  // namespace tt
