/*
 * Opens the main scene's message box and answers it with a pointer tap on its confirm button,
 * checking the texts, the action and the hiding.
 */
#include <gtest/gtest.h>


#include "content/main_scene_fixture.h"
#include "platform/core/game_object.h"
#include "ui/message_box.h"

namespace tt {
namespace {

// The game's message box, answered with the pointer.
class MessageBoxTest : public test::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it is checked here
    // before the scene is used.
    if (HasFatalFailure()) return;
    box = MessageBox::instance();
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(box->Panel->activeSelf()) << "hidden until a screen opens it";
  }

  MessageBox* box = nullptr;
};

TEST_F(MessageBoxTest, ShowsItsTextsAndRunsTheActionOnceBeforeHiding) {
  int runs = 0;
  bool openWhenRun = false;
  box->OpenPanel("No connection", "OK", [&] {
    ++runs;
    // Sampled inside the action, since after the tap the panel is hidden either way; this shows
    // that the action runs before the hiding.
    openWhenRun = box->Panel->activeSelf();
  });
  EXPECT_TRUE(box->Panel->activeSelf());
  EXPECT_EQ(box->MessageTmp->text(), "No connection");
  EXPECT_EQ(box->ConfirmButtonTmp->text(), "OK");
  Step(10);
  EXPECT_TRUE(box->Panel->activeSelf()) << "stays open until its button is pressed";
  TapOn(box->ConfirmButton->gameObject());
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(openWhenRun);
  EXPECT_FALSE(box->Panel->activeSelf());
}

TEST_F(MessageBoxTest, WithoutAnActionTheButtonOnlyHidesAndHidePanelHidesToo) {
  box->OpenPanel("Saved", "Close", nullptr);
  TapOn(box->ConfirmButton->gameObject());
  EXPECT_FALSE(box->Panel->activeSelf());
  box->OpenPanel("Again", "Close", [] {});
  box->HidePanel();
  EXPECT_FALSE(box->Panel->activeSelf());
}

}  // namespace
}  // namespace tt
