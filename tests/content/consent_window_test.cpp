// The first start's consent window, answered with the pointer as a player does.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes.h"
#include "flow/game_manager.h"
#include "foundation/ads_display_settings_so.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/ads_manager.h"
#include "services/game_services_fixture.h"
#include "services/gdpr_controller.h"
#include "services/stand_in_link_opener.h"

namespace tt {
namespace {

// The real loading scene on a phone-sized window, stopped at the open consent window. Links go
// to a stand-in opener that appends each link it gets to a file, so no browser ever starts.
class ConsentWindowTest : public test::GameServicesTest {
 protected:
  void SetUp() override {
    services.links = links.Opener();
    world.system<engine::Screen>().SetSize({540, 960});
  }
  void Boot() {
    RegisterScenes(world);
    world.LoadSceneAsync(0);
    ASSERT_TRUE(StepUntil([&] { return Open(); }));
  }

  GDPRController& Window() { return *AdsManager::instance()->GDPRController; }
  bool Open() {
    AdsManager* ads = AdsManager::instance();
    return ads && ads->IsGdprOpen();
  }
  bool InMain() { return world.activeScene().name() == "Main"; }

  // The middle of an element on screen, found by its path of names below the window.
  glm::vec2 MiddleOf(std::initializer_list<const char*> path) {
    engine::Transform* at = &Window().transform();
    for (const char* name : path) {
      engine::Transform* next = nullptr;
      for (int i = 0; i < at->childCount() && !next; ++i)
        if (at->GetChild(i).gameObject().name() == name) next = &at->GetChild(i);
      if (!next) ADD_FAILURE() << "no element " << name;
      if (!next) return {};
      at = next;
    }
    const auto corners = at->gameObject().GetComponent<engine::RectTransform>()->PixelCorners();
    return ((*corners)[0] + (*corners)[2]) * 0.5f;
  }
  // A pixel of the consent text over the link of this id, searched row by row.
  glm::vec2 PixelOfLink(const std::string& id) {
    const auto corners = Window().text->GetComponent<engine::RectTransform>()->PixelCorners();
    for (float y = (*corners)[0].y; y < (*corners)[2].y; y += 2)
      for (float x = (*corners)[0].x; x < (*corners)[2].x; x += 2)
        if (Window().text->LinkAt({x, y}) == id) return {x, y};
    ADD_FAILURE() << "no link " << id;
    return {};
  }
  void Tap(glm::vec2 pixel) {
    const std::int64_t frame = world.time().frameCount() + 1;
    finger.Press(frame, pixel).Release(frame + 1);
    Step(2);
  }

  test::StandInLinkOpener links{folder.path()};
  engine::ScriptedInput& finger = world.system<engine::Input>().AddSource<engine::ScriptedInput>();
};

struct AnswerCase {
  const char* button;
  int stored;
};

class ConsentAnswers : public ConsentWindowTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ConsentAnswers, ATapOnAnAnswerStoresItAndMainFollowsWithinThreeSeconds) {
  Boot();
  Step(30);
  EXPECT_FALSE(InMain()) << "the window holds start-up";
  EXPECT_EQ(world.time().timeScale(), 0);

  Tap(MiddleOf({"Buttons", GetParam().button, "Face"}));
  EXPECT_FALSE(Open());
  EXPECT_EQ(app.prefs().GetInt("ADSPersonalization", 2), GetParam().stored);
  EXPECT_EQ(world.time().timeScale(), 1);
  EXPECT_FALSE(Window().settingsButton->activeSelf()) << "the reopen button is off in the shipped settings";
  const double answeredAt = world.time().time();
  ASSERT_TRUE(StepUntilDone([&] { return InMain(); }));
  // At the latest by the window's own start 3 s on; here sooner, as the remote values, held
  // back by the stopped clock, report 0.2 s after the answer and the loaders then load it.
  EXPECT_LE(world.time().time() - answeredAt, 3.0 + 1.0 / 60);
  EXPECT_EQ(GameManager::instance()->GameState(), GameState::Menu);
}

INSTANTIATE_TEST_SUITE_P(Consent, ConsentAnswers, ::testing::Values(AnswerCase{"Agree", 1}, AnswerCase{"Decline", 0}),
                         [](const auto& row) { return std::string(row.param.button); });

TEST_F(ConsentWindowTest, TheWindowShowsTheAppIconAndTheTextTakesNoTapOffItsLinks) {
  Boot();
  ASSERT_TRUE(Window().icon);
  EXPECT_TRUE(Window().icon->activeInHierarchy());
  Tap(MiddleOf({"Content", "Card", "Title"}));
  Tap(MiddleOf({"Content", "Card", "Icon"}));
  EXPECT_TRUE(Open()) << "only the answers close the window";
}

TEST_F(ConsentWindowTest, ThePrivacyLinkOpensThePrivacyPolicyAndAnyOtherLinkTheMakersSite) {
  Boot();
  Tap(MiddleOf({"Content", "Card", "Title"}));  // no link: nothing opens
  Tap(PixelOfLink("Privacy"));
  EXPECT_TRUE(Open());
  // One after the other, so the file shows their order.
  ASSERT_EQ(links.AwaitOpened(1), services.settings.GetString("privacy_policy_url") + "\n");
  Tap(PixelOfLink("Site"));
  EXPECT_EQ(links.AwaitOpened(2), services.settings.GetString("privacy_policy_url") + "\n" +
                                services.settings.GetString("maker_site_url") + "\n");
}

TEST_F(ConsentWindowTest, WhenEnabledTheReopenButtonOpensTheWindowAgainForANewAnswer) {
  AdsDisplaySettingsSO::instance().PrivacySettingsOverlayButton = true;
  Boot();
  EXPECT_FALSE(Window().settingsButton->activeSelf()) << "hidden while the window is open";
  Tap(MiddleOf({"Buttons", "Agree", "Face"}));
  ASSERT_TRUE(StepUntilDone([&] { return InMain(); }));
  ASSERT_TRUE(Window().settingsButton->activeInHierarchy()) << "the window lives on into Main";

  Tap(MiddleOf({"SettingsButton", "Corner", "Reopen", "Face"}));
  EXPECT_TRUE(Open());
  EXPECT_EQ(world.time().timeScale(), 0);
  EXPECT_FALSE(Window().settingsButton->activeSelf());

  const double inMainFor = world.time().timeSinceLevelLoad();
  Tap(MiddleOf({"Buttons", "Decline", "Face"}));
  EXPECT_EQ(app.prefs().GetInt("ADSPersonalization", 2), 0);
  Step(60 * 4);
  EXPECT_TRUE(InMain());
  EXPECT_GE(world.time().timeSinceLevelLoad(), inMainFor + 4) << "Main is not loaded again";
}

}  // namespace
}  // namespace tt
