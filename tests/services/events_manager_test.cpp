/*
 * Drives the events manager from outside: the tests broadcast on the message bus or click through
 * GuiHelper, then compare what was appended to two record files in a temporary data folder. The
 * fixture builds the managers, steps the world until the start-up has reported, and drops those
 * records, so that a test begins with nothing unread. Taking records moves a read position on, so
 * a take holds just what was written since the one before it, and takes have to follow the action
 * they check. A derived fixture leaves the start-up unfinished to show what is still reported
 * then.
 */
#include "services/events_manager.h"

#include <chrono>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "flow/game_manager.h"
#include "foundation/assets_configuration.h"
#include "foundation/configuration_fixture.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "foundation/messenger_internal.h"
#include "platform/core/world.h"
#include "platform/log/log_capture.h"
#include "platform/services/services.h"
#include "services/ads_manager.h"
#include "services/sdk_manager.h"
#include "ui/gui_helper.h"

namespace tt {
namespace {

using engine::LogLevel;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using S = GameState;

// The new state comes first: ChangeState(S::Menu, S::GameOverWin) is an entry into the menu after
// a won level.
void ChangeState(S next, S previous) { Messenger<S, S>::Broadcast(Message::PostGameStateChange, next, previous); }
// Stages count from 0 here but from 1 in the reports: stage 0 of the first level shows up as 1.1.
void CompleteStage(int stage) { Messenger<int>::Broadcast(Message::OnStageCompleted, stage); }
void WatchRv() { Messenger<>::Broadcast(Message::RvAdWatched); }

// The loading scene's managers over the shipped settings, with the records of both services
// read back from the data folder.
class EventsManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    app.SetServices(&services);
    game = &world.CreateGameObject("gm").AddComponent<GameManager>();
    game->Load([] {});
    // The start-up manager asks it for a banner on some state changes.
    ads = &world.CreateGameObject("ads").AddComponent<AdsManager>();
    sdk = &world.CreateGameObject("sdk").AddComponent<SDKManager>();
    events = &world.CreateGameObject("events").AddComponent<EventsManager>();
    ActivateServices();
  }
  void TearDown() override {
    // The managers go first, so that they take their own listeners off the bus.
    for (engine::Component* manager : std::initializer_list<engine::Component*>{events, sdk, ads, game}) {
      // The list is the reverse of the order in SetUp, so the events manager is gone before the
      // game manager whose progress it reports.
      world.DestroyImmediate(manager->gameObject());
    }
    // The bus and the cached configurations are shared by the whole process; what stayed in them
    // would reach the next test.
    MessengerInternal::Cleanup();
    test::ForgetConfigurations();
  }

  // The real start-up; its own reports are dropped from the records.
  virtual void ActivateServices() {
    sdk->Load([] {});
    // Sleeping gives the dependency check real time to finish, and stepping lets the world take up
    // its result. The limit of 2000 rounds turns a check that never reports into a failed
    // assertion below instead of an endless loop.
    for (int i = 0; i < 2000 && !sdk->HasReported(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Wait(1.0f / 60);
    }
    // A failed ASSERT leaves only this function, but gtest skips the test body after a fatal
    // failure during SetUp, so no test runs against inactive services.
    ASSERT_TRUE(sdk->ServicesActive());
    // Two more frames let the start-up's reports reach the files before they are dropped; a later
    // one would turn up in the test's first take.
    Wait(1.0f / 60);
    Wait(1.0f / 60);
    TakeAnalytics();
    TakeTokens();
  }

  // One step of the whole length, not a run of frames.
  void Wait(float seconds) { world.Step(seconds); }

  // New analytics events since the last call, each as its name and, if any, its parameters.
  std::vector<std::string> TakeAnalytics() {
    std::vector<std::string> taken;
    for (const nlohmann::json& record : TakeRecords("analytics.jsonl", analyticsRead_)) {
      // at() throws on a missing key, so a record without params fails the test instead of passing
      // as an event without parameters.
      const nlohmann::json& params = record.at("params");
      // dump() without an indent adds no spaces, so expected texts must be compact:
      // {"Level_id":"5"} follows the name after one blank, and an empty params object adds
      // nothing.
      taken.push_back(record.at("event").get<std::string>() + (params.empty() ? "" : " " + params.dump()));
    }
    return taken;
  }
  // New attribution event tokens since the last call.
  std::vector<std::string> TakeTokens() {
    std::vector<std::string> taken;
    for (const nlohmann::json& record : TakeRecords("attribution.jsonl", attributionRead_)) {
      // Records of other kinds are left out of the result but still count as read.
      if (record.at("kind") == "event") taken.push_back(record.at("event_token").get<std::string>());
    }
    return taken;
  }

  // Expected tokens come from the same settings as the services use, so the tests hold when a
  // token's value changes.
  std::string Setting(const char* key) const { return services.settings.GetString(key); }
  std::string LevelToken(int level) const {
    // The map is keyed by the level as text, and at() throws for a level without a token, so tests
    // ask only for levels that have one.
    return services.settings.GetStringMap("attribution_level_reached_tokens").at(std::to_string(level));
  }
  std::string CoinToken(int total) const {
    return services.settings.GetStringMap("attribution_collected_coins_tokens").at(std::to_string(total));
  }
  std::string SkinToken(std::size_t index) const {
    // The list starts at two skins: index 0 belongs to 2 owned skins and index 15 to 17.
    return services.settings.GetStringList("attribution_skin_unlocked_tokens").at(index);
  }

  // The order of these four matters: the application is built from the world and the folder, and
  // the services from the world and the application, so each must outlive those declared after it.
  engine::TempFolder temp;
  engine::World world;
  engine::Application app{world, engine::DataFolder(temp.path()), TT_SOURCE_DATA};
  engine::Services services{world, app.persistentData(), app.resources(), {}};
  // The world's objects own the managers; these pointers are set in SetUp and must not be used
  // once TearDown has destroyed the objects.
  GameManager* game = nullptr;
  AdsManager* ads = nullptr;
  SDKManager* sdk = nullptr;
  EventsManager* events = nullptr;

 private:
  std::vector<nlohmann::json> TakeRecords(const char* file, std::size_t& read) const {
    std::vector<nlohmann::json> records;
    std::ifstream in(temp.path() / file);
    std::string line;
    for (std::size_t i = 0; std::getline(in, line); ++i) {
      if (i >= read) records.push_back(nlohmann::json::parse(line));
    }
    read += records.size();
    return records;
  }

  // One position for each file, so taking tokens leaves the analytics events unread, and the other
  // way round.
  std::size_t analyticsRead_ = 0;
  std::size_t attributionRead_ = 0;
};

TEST_F(EventsManagerTest, AThreeStageLevelReportsEveryStageThenTheWin) {
  events->StageCount = [] { return 3; };
  // The level is kept from 0 and reported from 1, so 4 is level 5 in the events below.
  game->Progress.Level = 4;
  ChangeState(S::PreGameplay, S::Menu);
  ChangeState(S::Gameplay, S::PreGameplay);
  for (int stage = 0; stage < 3; ++stage) CompleteStage(stage);
  ChangeState(S::GameOverWin, S::Gameplay);

  // Completing stage 0 gives both the victory of 5.1 and the start of 5.2. Stage 2 is the last of
  // three, so no start follows it, and the win then reports the whole level under its bare number.
  EXPECT_THAT(TakeAnalytics(),
              ElementsAre(R"(level_started {"Level_id":"5.1"})", R"(level_victory {"Level_id":"5.1"})",
                          R"(level_started {"Level_id":"5.2"})", R"(level_victory {"Level_id":"5.2"})",
                          R"(level_started {"Level_id":"5.3"})", R"(level_victory {"Level_id":"5.3"})",
                          R"(level_victory {"Level_id":"5"})"));
  // The stages send no tokens. The win of level 5 sends one, that of level 6, the level now
  // reached.
  EXPECT_THAT(TakeTokens(), ElementsAre(LevelToken(6)));
}

TEST_F(EventsManagerTest, AStageCompletedBeforeTheLevelGivesItsStageCountReportsOnlyTheVictory) {
  // No state has changed and no stage count was given, so the manager cannot tell that a stage 1.2
  // follows and reports no start for it.
  CompleteStage(0);
  EXPECT_THAT(TakeAnalytics(), ElementsAre(R"(level_victory {"Level_id":"1.1"})"));
}

TEST_F(EventsManagerTest, AWonLevelSendsTheTokenOfTheLevelNowReachedWhenThereIsOne) {
  struct Case {
    int won;
    std::optional<int> reached;
  };
  // The token looked up is that of the won level plus one: 54 sends the token of 55, while 51 and
  // 100 would need tokens for 52 and 101, which are not sent.
  const Case cases[] = {{1, 2}, {51, std::nullopt}, {54, 55}, {100, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.won);
    game->Progress.Level = c.won - 1;
    ChangeState(S::GameOverWin, S::Gameplay);
    EXPECT_THAT(TakeAnalytics(), ElementsAre("level_victory {\"Level_id\":\"" + std::to_string(c.won) + "\"}"));
    if (c.reached) {
      EXPECT_THAT(TakeTokens(), ElementsAre(LevelToken(*c.reached)));
    } else {
      EXPECT_THAT(TakeTokens(), IsEmpty());
    }
  }
}

TEST_F(EventsManagerTest, AClickIsReportedUnderItsButtonsEventOrAsAnRvButtonClick) {
  // The skin event carries how many items are unlocked, not which: these three ids give
  // skins_unlocked 3.
  game->Progress.SkinsData().UnlockedItems = {0, 4, 7};
  struct Case {
    ButtonType button;
    const char* event;
  };
  const Case cases[] = {
      {ButtonType::ShopOpen, "shop_button"},
      {ButtonType::RateBoxClose, "Rate_Box_close"},
      {ButtonType::UnlockSkin_VC, R"(unlock_skin_vc_shop {"skins_unlocked":3})"},
      {ButtonType::AddCoins_RV, "rv_button_click"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ButtonTypeName(c.button));
    // Longer than the fifth of a second within which a further click is dropped; without it only
    // the first case would be reported.
    Wait(0.25f);
    engine::LogCapture log;
    GuiHelper::OnButtonClick(c.button);
    EXPECT_THAT(TakeAnalytics(), ElementsAre(c.event));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "OnButtonClick " + std::string(ButtonTypeName(c.button))));
  }
}

TEST_F(EventsManagerTest, AClickWithinAFifthOfASecondOfTheLastReportedOneIsDropped) {
  GuiHelper::OnButtonClick(ButtonType::Revive_RV);
  Wait(0.1f);
  GuiHelper::OnButtonClick(ButtonType::Roulette_RV);
  EXPECT_THAT(TakeAnalytics(), ElementsAre("rv_button_click"));

  WatchRv();
  EXPECT_THAT(TakeAnalytics(), ElementsAre("rewarded_video_shown", "revive_RV")) << "the dropped click is not the last";

  // This click comes 0.35 s after the reported one and 0.25 s after the dropped one, so it is far
  // enough from both.
  Wait(0.25f);
  GuiHelper::OnButtonClick(ButtonType::Roulette_RV);
  EXPECT_THAT(TakeAnalytics(), ElementsAre("rv_button_click"));
}

TEST_F(EventsManagerTest, AWatchedRvAlsoReportsTheLastButtonWhenItWasAnRvButton) {
  struct Case {
    ButtonType clicked;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {ButtonType::SkipLevel_RV, {"rewarded_video_shown", "skip_level_RV"}},
      {ButtonType::UnlockSkin_RV, {"rewarded_video_shown", "unlock_skin_shop_RV"}},
      {ButtonType::Restart, {"rewarded_video_shown"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ButtonTypeName(c.clicked));
    Wait(0.25f);
    GuiHelper::OnButtonClick(c.clicked);
    // Drops the click's own report, so that the next take holds only what watching the ad adds.
    TakeAnalytics();
    // A new capture for each case matters to the last one, which expects no such line after two
    // cases that logged it.
    engine::LogCapture log;
    WatchRv();
    EXPECT_THAT(TakeAnalytics(), ElementsAreArray(c.events));
    EXPECT_THAT(TakeTokens(), ElementsAre(Setting("attribution_rv_watched_token")));
    EXPECT_EQ(log.Contains(LogLevel::Info, "OnRvWatched "), c.events.size() > 1);
  }
}

TEST_F(EventsManagerTest, OwningMoreSkinsSendsTheTokenOfThatCountAndAllOfThemTheirOwnEvent) {
  const int all = static_cast<int>(AssetsConfiguration::instance().AllShopItems.size());
  ASSERT_GT(all, 17) << "the cases need a shop larger than the count tokens reach";
  struct Case {
    int skins;
    std::vector<std::string> tokens;
    std::vector<std::string> events;
  };
  // The message carries the number of skins now owned, not an item's id. 1 and 18 lie just outside
  // the counts that have a token, so they send nothing.
  const std::vector<Case> cases = {
      {1, {}, {}},
      {2, {SkinToken(0)}, {}},
      {17, {SkinToken(15)}, {}},
      {18, {}, {}},
      {all, {Setting("attribution_all_skins_unlocked_token")}, {"unlock_all_skins_shop"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skins);
    Messenger<int>::Broadcast(Message::SkinUnlocked, c.skins);
    EXPECT_THAT(TakeTokens(), ElementsAreArray(c.tokens));
    EXPECT_THAT(TakeAnalytics(), ElementsAreArray(c.events));
  }
}

// Each step sets the lifetime total, first at an entry into the menu when one is given, then at
// a coin change.
TEST_F(EventsManagerTest, ACoinChangeSendsEveryMilestonePassedSinceTheMenuOrTheLastChange) {
  struct Case {
    std::optional<int> atMenu;
    int atChange;
    std::vector<int> milestones;
  };
  // Without a menu entry the total of the case before stays the starting point: 950 to 1350 passes
  // 1000 and 1200, 1350 to 1400 lands on 1400, and 1400 again sends nothing. A milestone is thus
  // sent when it is above the old total and not above the new one, as 599999 and 600000 show.
  const Case cases[] = {
      {950, 1350, {1000, 1200}}, {std::nullopt, 1400, {1400}}, {std::nullopt, 1400, {}},
      {500000, 599999, {}},      {std::nullopt, 600000, {600000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.atChange);
    if (c.atMenu) {
      // Set before the state change, because entering the menu takes the total of that moment as
      // the starting point.
      game->Progress.allCoinsCollected = *c.atMenu;
      ChangeState(S::Menu, S::GameOverWin);
    }
    game->Progress.allCoinsCollected = c.atChange;
    Messenger<>::Broadcast(Message::OnCurrencyUpdated);
    std::vector<std::string> expected;
    for (const int milestone : c.milestones) expected.push_back(CoinToken(milestone));
    EXPECT_THAT(TakeTokens(), ElementsAreArray(expected));
  }
}

TEST_F(EventsManagerTest, AFirstCoinChangeBeforeAnyMenuSendsEveryMilestoneUpToTheTotal) {
  game->Progress.allCoinsCollected = 1000;
  Messenger<>::Broadcast(Message::OnCurrencyUpdated);
  std::vector<std::string> expected;
  // With no menu entry counting starts from 0, so the ten milestones from 100 to 1000 are all
  // sent, in rising order.
  for (int milestone = 100; milestone <= 1000; milestone += 100) expected.push_back(CoinToken(milestone));
  EXPECT_THAT(TakeTokens(), ElementsAreArray(expected));
}

TEST_F(EventsManagerTest, SettingTogglesAreReportedOnAndOff) {
  struct Case {
    std::string_view message;
    bool on;
    const char* event;
  };
  const Case cases[] = {
      {Message::SoundToggle, true, "sound_enabled"},
      {Message::SoundToggle, false, "sound_disabled"},
      {Message::HapticsToggle, true, "vibration_enabled"},
      {Message::HapticsToggle, false, "vibration_disabled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    Messenger<bool>::Broadcast(c.message, c.on);
    EXPECT_THAT(TakeAnalytics(), ElementsAre(c.event));
  }
}

TEST_F(EventsManagerTest, OutlivesTheSceneAndListensOnlyWhileActive) {
  EXPECT_EQ(events->gameObject().scene().name(), "DontDestroyOnLoad");
  events->SetEnabled(false);
  Messenger<bool>::Broadcast(Message::SoundToggle, true);
  WatchRv();
  EXPECT_THAT(TakeAnalytics(), IsEmpty());

  // A listener left on the bus by the deactivation, or added twice here, would report the single
  // toggle below twice.
  events->SetEnabled(true);
  Messenger<bool>::Broadcast(Message::SoundToggle, true);
  EXPECT_THAT(TakeAnalytics(), ElementsAre("sound_enabled")) << "listening once after a reactivation";
}

// The attribution service is started but the analytics dependency check has not come back.
class EventsManagerBeforeServicesTest : public EventsManagerTest {
 protected:
  // Returns right after Load, without stepping the world. Nothing is dropped from the records
  // either, so the empty takes in the test also cover Load itself.
  void ActivateServices() override { sdk->Load([] {}); }
};

TEST_F(EventsManagerBeforeServicesTest, OnlyAWatchedRvIsReported) {
  // The stage count, the coins and each message below would lead to reports with active services,
  // so the empty takes show that the inactive services hold them back.
  events->StageCount = [] { return 3; };
  game->Progress.allCoinsCollected = 5000;
  ChangeState(S::Gameplay, S::PreGameplay);
  CompleteStage(0);
  ChangeState(S::GameOverWin, S::Gameplay);
  GuiHelper::OnButtonClick(ButtonType::Revive_RV);
  Messenger<int>::Broadcast(Message::SkinUnlocked, 2);
  Messenger<bool>::Broadcast(Message::SoundToggle, true);
  Messenger<>::Broadcast(Message::OnCurrencyUpdated);
  EXPECT_THAT(TakeAnalytics(), IsEmpty());
  EXPECT_THAT(TakeTokens(), IsEmpty());

  WatchRv();
  EXPECT_THAT(TakeAnalytics(), ElementsAre("rewarded_video_shown")) << "the dropped click is not the last";
  EXPECT_THAT(TakeTokens(), ElementsAre(Setting("attribution_rv_watched_token")));
}

}  // namespace
}  // namespace tt
