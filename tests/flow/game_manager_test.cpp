/*
 * Drives the game manager through a small world with a loading scene and a main scene, and checks
 * which state changes it announces, in which frame, and what it saves. A recorder listens to the
 * messages sent before and after each change and turns them into text lines that are compared
 * whole. Starts, restarts, revivals and the way to the menu take effect in later frames, while a
 * win or a loss is announced inside the call. The rest covers coin limits and the moments at which
 * the progress file is written.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <thread>

#include "flow/game_manager.h"
#include "flow/playable_bounds.h"
#include "flow/player_progress_helper.h"
#include "flow/shop_items_fixture.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "foundation/messenger_internal.h"
#include "platform/log/log_capture.h"
#include "platform/storage/temp_folder_fixture.h"

namespace tt {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using S = GameState;

// Every announcement as "<frame> Pre|Post <new> <previous>", with the state GameManager reports
// while the listener runs.
class Announcements {
 public:
  explicit Announcements(engine::World& world) : world_(world) {
    Messenger<S, S>::AddListener(Message::PreGameStateChange, this, &Announcements::OnPre);
    Messenger<S, S>::AddListener(Message::PostGameStateChange, this, &Announcements::OnPost);
  }
  // Listeners are kept by the messenger and not by this object, so they have to go before it does;
  // otherwise a later announcement would call into a destroyed recorder.
  ~Announcements() { MessengerInternal::Cleanup(); }

  // Hands over the lines and leaves the list empty, so each call returns just what was announced
  // since the one before.
  std::vector<std::string> Take() { return std::exchange(lines_, {}); }

 private:
  void OnPre(S next, S previous) { Note("Pre", next, previous); }
  void OnPost(S next, S previous) { Note("Post", next, previous); }
  // Asks the manager for its state during the callback, which tells the two messages apart: at
  // \"Pre\" it still reports the previous state, at \"Post\" already the new one. A line reads \"2
  // Pre Menu Menu seen Menu\".
  void Note(const char* kind, S next, S previous) {
    lines_.push_back(std::to_string(world_.time().frameCount()) + " " + kind + " " + std::string(GameStateName(next)) +
                     " " + std::string(GameStateName(previous)) + " seen " +
                     std::string(GameStateName(GameManager::instance()->GameState())));
  }

  engine::World& world_;
  std::vector<std::string> lines_;
};

class GameManagerTest : public ::testing::Test {
 protected:
  engine::TempFolder folder;
  engine::World world;
  // Built on the world and the temporary folder, so it has to be declared after both. Saves go to
  // that folder, which keeps runs apart from each other.
  engine::Application app{world, engine::DataFolder(folder), "unused"};
  test::ShopItems shopItems{3};
  GameManager* manager = nullptr;
  // Declared after the world it refers to, so it is destroyed first. It listens from construction
  // on, before SetUp creates the manager.
  Announcements announcements{world};

  void SetUp() override {
    world.RegisterScene(0, "Loading", [](engine::World& w) { w.CreateGameObject("GameManager").AddComponent<GameManager>(); });
    world.RegisterScene(1, "Main", [](engine::World& w) { w.CreateGameObject("level"); });
    world.LoadSceneAsync(0);
    // The scene is loaded by the step, not by the request above, so the manager's instance can be
    // fetched only after it.
    Step();
    manager = GameManager::instance();
    ASSERT_NE(manager, nullptr);
    // Until the save has been loaded the manager does not write the file on a pause or quit, so
    // the saving checks depend on this call.
    manager->Load([] {});
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60);
  }
  // Enters "Main" and the menu, as start-up does.
  void EnterMain() {
    world.LoadSceneAsync(1);
    Step();
    // Drops the Menu from Menu announcement that entering the scene causes, so tests start with an
    // empty record.
    announcements.Take();
  }
  std::int64_t Frame() const { return world.time().frameCount(); }
  std::string Line(std::int64_t frame, const char* kind, const char* next, const char* previous, const char* seen) {
    return std::to_string(frame) + " " + kind + " " + next + " " + previous + " seen " + seen;
  }
};

TEST_F(GameManagerTest, EnteringMainAnnouncesMenuFromMenu) {
  engine::LogCapture log;
  world.LoadSceneAsync(1);
  Step();
  // SetUp has used up one frame, so the scene change lands in frame 2.
  EXPECT_THAT(announcements.Take(), ElementsAre(Line(2, "Pre", "Menu", "Menu", "Menu"), Line(2, "Post", "Menu", "Menu", "Menu")));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "GameManager state change from Menu to Menu"));
  EXPECT_TRUE(world.FindObjectOfType<GameManager>()) << "kept across the scene change";
}

// Each start or restart: one frame after the call PreGameplay, the next frame Gameplay.
struct SequenceCase {
  const char* name;
  std::function<void(GameManager&)> reach;  // brings the game into the state the call is made in
  std::function<void(GameManager&)> call;
  // The state the game is in at the call, which the first announcement has to name as the previous
  // one.
  const char* from;
  bool revive;
  // How much the call adds to globalLevelDoneCount. A start adds 1; a restart and a revival add 0.
  int levelsDone;
};

class Sequences : public GameManagerTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(Sequences, AnnounceFrameByFrame) {
  const SequenceCase& c = GetParam();
  EnterMain();
  c.reach(*manager);
  // Lets a start made by `reach` finish, since it needs two frames to arrive at Gameplay. Its
  // announcements are then thrown away.
  Step(3);
  announcements.Take();
  // Read after `reach`, so that a level start made there is not counted as the work of the call
  // under test.
  const int doneBefore = manager->Progress.globalLevelDoneCount;

  c.call(*manager);
  EXPECT_THAT(announcements.Take(), ::testing::IsEmpty()) << "nothing changes in the frame of the call";
  // A call made in frame 10 gives the PreGameplay pair in frame 11 and the Gameplay pair in frame
  // 12; the third step shows that nothing follows.
  const std::int64_t first = Frame() + 1;
  Step(3);
  EXPECT_THAT(announcements.Take(),
              ElementsAre(Line(first, "Pre", "PreGameplay", c.from, c.from), Line(first, "Post", "PreGameplay", c.from, "PreGameplay"),
                          Line(first + 1, "Pre", "Gameplay", "PreGameplay", "PreGameplay"),
                          Line(first + 1, "Post", "Gameplay", "PreGameplay", "Gameplay")));
  EXPECT_EQ(manager->IsRevive, c.revive);
  EXPECT_EQ(manager->Progress.globalLevelDoneCount - doneBefore, c.levelsDone);
}

void Nothing(GameManager&) {}
void Play(GameManager& m) { m.StartFirstLevel(); }
// Steps the world itself, because the loss has to come after both frames of the start, when the
// game is in Gameplay.
void Lose(GameManager& m) {
  m.StartFirstLevel();
  m.world().Step(1.0f / 60);
  m.world().Step(1.0f / 60);
  m.OnLevelLose();
}

INSTANTIATE_TEST_SUITE_P(
    All, Sequences,
    ::testing::Values(SequenceCase{"StartFirstLevel", Nothing, [](GameManager& m) { m.StartFirstLevel(); }, "Menu", false, 1},
                      SequenceCase{"RestartLevel", Play, [](GameManager& m) { m.RestartLevel(); }, "Gameplay", false, 0},
                      SequenceCase{"Revive", Lose, [](GameManager& m) { m.Revive(); }, "GameOverLose", true, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(GameManagerTest, StartFirstLevelTwiceInOneFrameRunsOneSequence) {
  EnterMain();
  manager->StartFirstLevel();
  manager->StartFirstLevel();
  Step(3);
  // One sequence is two changes with a Pre and a Post line each, so four lines; a second sequence
  // would make eight.
  EXPECT_EQ(announcements.Take().size(), 4u);
  EXPECT_EQ(manager->Progress.globalLevelDoneCount, 1);
}

TEST_F(GameManagerTest, RestartDuringAStartIsNotRefusedAndBothRunToTheEnd) {
  EnterMain();
  manager->StartFirstLevel();
  // One frame in, PreGameplay has been announced and Gameplay has not, so the restart falls into
  // the middle of the start.
  Step();
  manager->RestartLevel();
  Step(3);
  // Two full sequences of four lines. How their lines interleave is left open; the count and the
  // final state are fixed.
  EXPECT_EQ(announcements.Take().size(), 8u);
  EXPECT_EQ(manager->GameState(), S::Gameplay);
}

TEST_F(GameManagerTest, WinAndLoseAnnounceAtOnceAndWinAdvancesTheLevelAfterwards) {
  EnterMain();
  manager->StartFirstLevel();
  Step(2);
  announcements.Take();
  int levelSeen = -1;
  // Reads the level from within the Post message, to show what listeners find there: the win is
  // announced while the level is still 0, and it becomes 1 before OnLevelWin returns.
  struct LevelReader {
    int* seen;
    void OnPost(S, S) { *seen = GameManager::instance()->Progress.Level; }
  } reader{&levelSeen};
  Messenger<S, S>::AddListener(Message::PostGameStateChange, &reader, &LevelReader::OnPost);

  manager->OnLevelWin();
  EXPECT_THAT(announcements.Take(), ElementsAre(Line(Frame(), "Pre", "GameOverWin", "Gameplay", "Gameplay"),
                                                Line(Frame(), "Post", "GameOverWin", "Gameplay", "GameOverWin")));
  EXPECT_EQ(levelSeen, 0);
  EXPECT_EQ(manager->Progress.Level, 1);

  Messenger<S, S>::RemoveListener(Message::PostGameStateChange, &reader, &LevelReader::OnPost);
  manager->RestartLevel();
  Step(2);
  announcements.Take();
  manager->OnLevelLose();
  EXPECT_THAT(announcements.Take(), ElementsAre(Line(Frame(), "Pre", "GameOverLose", "Gameplay", "Gameplay"),
                                                Line(Frame(), "Post", "GameOverLose", "Gameplay", "GameOverLose")));
  EXPECT_EQ(manager->Progress.Level, 1);
}

TEST_F(GameManagerTest, GoToMenuAnnouncesOneFrameLaterFromEachEndState) {
  // Plain functions, not member pointers: g++ 12 with -fsanitize=undefined miscompiles a call
  // through a member pointer on a fixture member (its check reads a stack slot never written).
  void (*const ends[])(GameManager&) = {[](GameManager& game) { game.OnLevelWin(); },
                                        [](GameManager& game) { game.OnLevelLose(); }};
  for (const auto end : ends) {
    EnterMain();
    manager->StartFirstLevel();
    Step(2);
    end(*manager);
    // Taken before GoToMenu, since it is the state that both expected lines name as the previous
    // one.
    const std::string previous(GameStateName(manager->GameState()));
    announcements.Take();
    manager->GoToMenu();
    EXPECT_TRUE(announcements.Take().empty());
    Step();
    EXPECT_THAT(announcements.Take(), ElementsAre(Line(Frame(), "Pre", "Menu", previous.c_str(), previous.c_str()),
                                                  Line(Frame(), "Post", "Menu", previous.c_str(), "Menu")));
  }
}

TEST_F(GameManagerTest, CoinsAreAddedAndSpentDownToZeroWithAnAnnouncementEach) {
  int updates = 0;
  struct Counter {
    int* updates;
    void OnUpdate() { ++*updates; }
  } counter{&updates};
  Messenger<>::AddListener(Message::OnCurrencyUpdated, &counter, &Counter::OnUpdate);
  manager->AddCoins(300);
  manager->AddCoins(20);
  EXPECT_EQ(manager->Progress.coins, 320);
  EXPECT_EQ(manager->Progress.allCoinsCollected, 320);
  // Spending more than the balance of 320 empties it instead of going negative. The total ever
  // collected is not lowered by spending.
  manager->SpendCoins(500);
  EXPECT_EQ(manager->Progress.coins, 0);
  EXPECT_EQ(manager->Progress.allCoinsCollected, 320);
  EXPECT_EQ(updates, 3);
}

TEST_F(GameManagerTest, TheBalanceAndItsTotalStopAtTheIntLimit) {
  manager->Progress.coins = INT_MAX - 5;
  manager->Progress.allCoinsCollected = INT_MAX - 1;
  // Both sums would pass INT_MAX, by 5 and by 9, and have to stop there instead of overflowing.
  manager->AddCoins(10);
  EXPECT_EQ(manager->Progress.coins, INT_MAX);
  EXPECT_EQ(manager->Progress.allCoinsCollected, INT_MAX);
  manager->SpendCoins(INT_MAX);
  EXPECT_EQ(manager->Progress.coins, 0);
}

TEST_F(GameManagerTest, PauseAndQuitWriteTheSaveWithAFreshQuitTime) {
  manager->AddCoins(42);
  world.NotifyApplicationPause(true);
  const PlayerProgress first = PlayerProgressHelper::ReadPlayerProgress();
  EXPECT_EQ(first.coins, 42);
  // A thousand million minutes are about 1901 years, so a present-day clock counted from year one
  // lies above that, while a time counted from 1970 would fall far below.
  EXPECT_GT(first.appQuitTime, 1.0e9) << "minutes since year one";

  world.NotifyApplicationPause(false);
  EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress().appQuitTime, first.appQuitTime) << "resuming writes nothing";
  // Five milliseconds are about 0.00008 minutes, so the saved time has to keep small fractions of
  // a minute for the second pause to come out later than the first.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  world.NotifyApplicationPause(true);
  EXPECT_GT(PlayerProgressHelper::ReadPlayerProgress().appQuitTime, first.appQuitTime);
  world.NotifyApplicationQuit();
}

TEST_F(GameManagerTest, EachOutcomeIsWrittenAtOnceAndTheHighestLevelIsPlayedAgain) {
  // Plain functions rather than member pointers, for g++ 12's UBSan (see the end-state test above).
  using End = void (*)(GameManager&);
  const End win = [](GameManager& game) { game.OnLevelWin(); };
  const End lose = [](GameManager& game) { game.OnLevelLose(); };
  struct Case {
    int level;
    End end;
    int saved;
  };
  // A win moves on by one level and a loss stays: 4 becomes 5 or remains 4. At kHighestLevel a win
  // has nowhere to go, so the same level is saved again.
  const Case cases[] = {{4, win, 5}, {4, lose, 4}, {kHighestLevel - 1, win, kHighestLevel}, {kHighestLevel, win, kHighestLevel}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    manager->Progress.Level = c.level;
    manager->Progress.coins = c.level;  // unsaved coins go with the outcome
    c.end(*manager);
    // Read back without a step in between, so the file must have been written inside the win or
    // loss call.
    const PlayerProgress saved = PlayerProgressHelper::ReadPlayerProgress();
    EXPECT_EQ(saved.Level, c.saved);
    EXPECT_EQ(saved.coins, c.level);
    EXPECT_EQ(saved.appQuitTime, 0) << "not a pause or a quit";
  }
}

// Stands apart from the fixture, whose SetUp loads the save; here Load is never called.
TEST(GameManagerBeforeLoad, APauseBeforeTheSaveWasReadLeavesTheFileAlone) {
  // Declared outside the inner block so that it outlives the world and the application that use
  // it.
  engine::TempFolder folder;
  {
    engine::World world;
    engine::Application app(world, engine::DataFolder(folder), "unused");
    // Plain text that is no progress the manager would write, so a save made too early would show
    // as a changed file.
    app.persistentData().WriteAll("kzpp", "stored progress");
    world.CreateGameObject("GameManager").AddComponent<GameManager>();
    world.NotifyApplicationPause(true);
    world.NotifyApplicationQuit();
    EXPECT_EQ(app.persistentData().ReadAll("kzpp"), "stored progress");
  }
}

}  // namespace
}  // namespace tt
