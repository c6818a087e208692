/*
 * Runs the remote configuration loader with the SDKManager it waits for and checks what its
 * getters give. LoadValues creates both components and steps until the loader calls back; after
 * that the static getters can be read. A getter gives the remote value if it parses and lies in
 * its key's range, and otherwise the default. A refused value is reported when it is read, with a
 * warning that names the text and the key. Managers created later take the same values, and the
 * loader still calls back when the services cannot start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "flow/economy_manager.h"
#include "flow/remote_config.h"
#include "flow/remote_value_format.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "platform/log/log_capture.h"
#include "services/game_services_fixture.h"
#include "services/sdk_manager.h"

namespace tt {
namespace {

using ::testing::ElementsAre;

BushParameters Multiply(int n) { return {GateType::MultiplyUnits, n, {0, 0}}; }
BushParameters Add(int n) { return {GateType::AddUnits, n, {0, 0}}; }

// The remote configuration loader and the service start-up it waits for, run as start-up runs
// them, with the remote values served from a file.
class RemoteConfigTest : public test::GameServicesTest {
 protected:
  explicit RemoteConfigTest(std::string source = "") : GameServicesTest({.remoteConfigSource = source, .adFill = {}}) {}

  // Loads the values; true once the loader has called back.
  bool LoadValues() {
    bool loaded = false;
    // The services are started first because the loader waits for them. Their own callback does
    // nothing, since the test waits for the loader's.
    sdk = &world.CreateGameObject("SDKManager").AddComponent<SDKManager>();
    sdk->Load([] {});
    world.CreateGameObject("RemoteConfig").AddComponent<RemoteConfig>().Load([&loaded] { loaded = true; });
    return StepUntilDone([&] { return loaded; });
  }

  // Null until LoadValues has run. It points to a component held by the world and does not own it.
  SDKManager* sdk = nullptr;
};

TEST_F(RemoteConfigTest, WithNoRemoteValuesEveryReaderGivesItsDefault) {
  engine::LogCapture log;
  ASSERT_TRUE(LoadValues());
  // Says that the loader has finished, not that a remote value has arrived.
  EXPECT_TRUE(RemoteConfig::DataFetched);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "REMOTE CONFIG LOADED"));
  EXPECT_EQ(RemoteConfig::GetRange(RemoteConfig::ChestRewardRange), std::make_pair(50, 200));
  EXPECT_THAT(RemoteConfig::GetBushParameters(), ElementsAre(Multiply(2), Multiply(3), Add(10), Add(20), Add(30), Add(50)));
  EXPECT_THAT(RemoteConfig::GetLevelPattern(), ElementsAre(1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3));
  EXPECT_EQ(RemoteConfig::GetInt(RemoteConfig::ReviveArmyAdded), 15);
  EXPECT_FLOAT_EQ(RemoteConfig::GetFloat(RemoteConfig::RvNoThanksDelay), 2);
  EXPECT_EQ(RemoteConfig::GetString(RemoteConfig::LevelSwitch), "");
  EXPECT_GT(RemoteConfig::GetInt(RemoteConfig::EndOfLevelMaxCoins), 0) << "a usable bound of a level's coins";
  // Checked by its shape, 16 lower-case hexadecimal digits, so another id of that form passes.
  EXPECT_THAT(RemoteConfig::GetString(RemoteConfig::AndroidRvId), ::testing::MatchesRegex("[0-9a-f]{16}"));
}

TEST_F(RemoteConfigTest, TheLoaderAnnouncesOnceBeforeCallingBack) {
  int announcements = 0;
  struct Listener {
    int* count;
    void On() { ++*count; }
  } listener{&announcements};
  // Added before loading, because the announcement is sent during it and a later listener would
  // miss it.
  Messenger<>::AddListener(Message::RemoteConfigsLoaded, &listener, &Listener::On);
  ASSERT_TRUE(LoadValues());
  EXPECT_EQ(announcements, 1);
}

TEST(BushParametersText, NamesMultiplyOrAddByItsFirstCharacter) {
  EXPECT_EQ(RemoteConfig::ParseBushParameters("x5"), Multiply(5));
  EXPECT_EQ(RemoteConfig::ParseBushParameters("X2"), Multiply(2));
  EXPECT_EQ(RemoteConfig::ParseBushParameters("+10"), Add(10));
  // A first character that is neither x nor + leaves Type empty, and the number is read without
  // its sign, so callers have to check Type before using it.
  const BushParameters minus = RemoteConfig::ParseBushParameters("-10");
  EXPECT_FALSE(minus.Type.has_value());
  EXPECT_EQ(minus.Number, 10);
  EXPECT_THROW(RemoteConfig::ParseBushParameters("Xten"), RemoteValueFormatError);
  // A bush multiplies every soldier passing, so its factor stays small; an entry that does not
  // add multiplies.
  for (const char* unplayable : {"X11", "X1", "+0", "+1001", "-11"}) {
    EXPECT_THROW(RemoteConfig::ParseBushParameters(unplayable), RemoteValueFormatError) << unplayable;
  }
  EXPECT_EQ(RemoteConfig::ParseBushParameters("+1000"), Add(1000));
}

// The remote document lives in a folder of its own, made before the game's.
struct RemoteDocument {
  // Members are built in declaration order, folder and then path, before this body runs. The
  // temporary stream closes at the end of the statement, so the text is on disk when the
  // constructor returns.
  explicit RemoteDocument(std::string_view text) { std::ofstream(path) << text; }
  engine::TempFolder folder;
  std::filesystem::path path = folder.path() / "remote.json";
};

// Bases are built in the order listed, so the document exists before RemoteConfigTest receives its
// path. With the bases swapped, path would be read before it was constructed.
class RemoteValuesFromAFile : private RemoteDocument, public RemoteConfigTest {
 protected:
  RemoteValuesFromAFile()
      : RemoteDocument(R"({"chest_reward_range": "10, 20, 30", "revive_army": 40, "chest_army_range": "x5,+7",
                          "rv_no_thanks_delay": "1.5", "cheat_button": "off"})"),
        RemoteConfigTest(RemoteDocument::path.string()) {}
};

TEST_F(RemoteValuesFromAFile, OverrideTheDefaultsAndMalformedOnesLeaveTheDefaultsInUse) {
  engine::LogCapture log;
  ASSERT_TRUE(LoadValues());
  // The remote text is "10, 20, 30": the first two entries make the range and the third is
  // ignored.
  EXPECT_EQ(RemoteConfig::GetRange(RemoteConfig::ChestRewardRange), std::make_pair(10, 20));
  // The file gives 40 as a JSON number and not as a string; both forms are read.
  EXPECT_EQ(RemoteConfig::GetInt(RemoteConfig::ReviveArmyAdded), 40);
  EXPECT_THAT(RemoteConfig::GetBushParameters(), ElementsAre(Multiply(5), Add(7)));
  EXPECT_FLOAT_EQ(RemoteConfig::GetFloat(RemoteConfig::RvNoThanksDelay), 1.5f);
  EXPECT_EQ(RemoteConfig::GetInt(RemoteConfig::ShopRvCoins), 500) << "keys the file leaves out keep their defaults";
  EXPECT_EQ(RemoteConfig::GetInt(RemoteConfig::IsCheatButtonEnabled), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "Remote value \"off\" of cheat_button is not an integer; the default \"1\" of cheat_button is in use"));
}

// Integers that read but that the game cannot play, one key each.
class UnplayableRemoteValues : private RemoteDocument, public RemoteConfigTest {
 protected:
  // The json delimiter is needed because the level_switch value contains a parenthesis followed by
  // a quote, which would end a plain raw string early.
  UnplayableRemoteValues()
      : RemoteDocument(R"json({"level_pattern_": "1,2,2147483648", "level_switch": "(2,-5)", "End_of_level_multiple": "-3",
                          "End_of_level_total_coins_given": "99999999999", "revive_army": "2000000",
                          "chest_reduce_army_range": "-10,-2147483648", "chest_army_range": ",",
                          "chest_reward_range": "-5,10", "rate_us_first_shown": "0"})json"),
        RemoteConfigTest(RemoteDocument::path.string()) {}
};

TEST_F(UnplayableRemoteValues, AreFormatErrorsThatLeaveTheDefaultsInUseWithOneLineEach) {
  ASSERT_TRUE(LoadValues());
  using R = RemoteConfig;
  struct Case {
    std::string_view key;
    std::function<void()> expectDefault;
    const char* refused;
  };
  // One bad entry drops the whole value: "-10,-2147483648" gives the default (-10, -50), although
  // its first number is in range. The second fits an int but not the narrower range of its key. A
  // lone comma is refused as holding nothing instead of giving an empty list.
  const Case cases[] = {
      {R::LevelPattern, [] { EXPECT_THAT(R::GetLevelPattern(), ElementsAre(1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3)); },
       "\"2147483648\" of level_pattern_ is not an integer from -2147483648 to 2147483647"},
      {R::LevelSwitch, [] { EXPECT_EQ(R::GetLevelSwitch().Switched(1), 1); },
       "\"-5\" of level_switch is not an integer from 1 to 1000000"},
      {R::EndOfLevelMultiplier, [] { EXPECT_EQ(R::GetInt(R::EndOfLevelMultiplier), 5); },
       "\"-3\" of End_of_level_multiple is not an integer from 1 to 100"},
      {R::EndOfLevelMaxCoins, [] { EXPECT_EQ(R::GetInt(R::EndOfLevelMaxCoins), 1000); },
       "\"99999999999\" of End_of_level_total_coins_given is not an integer from 0 to 1000000"},
      {R::ReviveArmyAdded, [] { EXPECT_EQ(R::GetInt(R::ReviveArmyAdded), 15); },
       "\"2000000\" of revive_army is not an integer from 0 to 1000"},
      {R::ChestReduceArmy, [] { EXPECT_EQ(R::GetRange(R::ChestReduceArmy), std::make_pair(-10, -50)); },
       "\"-2147483648\" of chest_reduce_army_range is not an integer from -1000 to 1000"},
      {R::ChestArmy, [] { EXPECT_EQ(R::GetBushParameters().size(), 6u); },
       "\",\" of chest_army_range holds no bush parameter"},
      {R::ChestRewardRange, [] { EXPECT_EQ(R::GetRange(R::ChestRewardRange), std::make_pair(50, 200)); },
       "\"-5\" of chest_reward_range is not an integer from 0 to 1000000"},
      {R::RateUsAfterLevel, [] { EXPECT_EQ(R::GetInt(R::RateUsAfterLevel), 3); },
       "\"0\" of rate_us_first_shown is not an integer from 1 to 1000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Starts after loading and afresh for each row, so the one line counted comes from the getter
    // call that follows.
    engine::LogCapture log;
    c.expectDefault();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.refused)) << log.Lines().front().text;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "of " + std::string(c.key) + " is in use"));
  }
}

TEST_F(RemoteValuesFromAFile, AManagerOfMainActivatedLaterAppliesThemAtOnce) {
  ASSERT_TRUE(LoadValues());
  // The values have already been announced by now, so the manager has to read them while it is
  // being added instead of waiting for the message.
  EconomyManager& economy = world.CreateGameObject("EconomyManager").AddComponent<EconomyManager>();
  EXPECT_EQ(economy.BushesCurrencyRewardRange, std::make_pair(10, 20));
  EXPECT_THAT(economy.BushesArmyAddPosibilities, ElementsAre(Multiply(5), Add(7)));
  // The file leaves out the keys of this range and the next, so both are defaults.
  // LevelRewardRange stays (50, 200) although the chest range was changed to (10, 20).
  EXPECT_EQ(economy.BushesArmyReduceRange, std::make_pair(-10, -50));
  EXPECT_EQ(economy.LevelRewardRange, std::make_pair(50, 200));
}

TEST_F(RemoteConfigTest, StartUpGoesOnWithTheDefaultsWhenTheServicesCannotStart) {
  // Has to come before LoadValues, so that the services meet the broken folder as they start.
  BreakDataFolder();
  engine::LogCapture log;
  // The loader must call back even though the services failed; otherwise start-up would wait here.
  ASSERT_TRUE(LoadValues());
  EXPECT_FALSE(sdk->ServicesActive());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the defaults and stored values are in use"));
  EXPECT_EQ(RemoteConfig::GetInt(RemoteConfig::ReviveArmyAdded), 15);
}

}  // namespace
}  // namespace tt
