#include "app/autoplay/level_check.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "app/autoplay/autoplay.h"
#include "app/autoplay/headless_game.h"
#include "flow/game_manager.h"
#include "flow/level_load_manager.h"
#include "flow/player_progress.h"
#include "foundation/hierarchy_tools.h"
#include "foundation/levels_configuration.h"
#include "level/level_loader.h"
#include "level/level_manager.h"
#include "level/stage_layout.h"
#include "platform/core/application.h"
#include "platform/core/transform.h"
#include "platform/math/random.h"
#include "platform/render/screen.h"
#include "platform/storage/data_folder.h"

namespace tt {
namespace {

constexpr float kFrame = HeadlessGame::kFrame;
constexpr int kMostFrames = 60 * 60 * 5;  // five minutes of play is more than any level takes
constexpr std::uint32_t kSeed = 7;

// A fresh headless game booted to the menu of "Main", as the app runs it.
class Session {
 public:
  Session(const std::filesystem::path& resources, const std::filesystem::path& folder)
      : game_(resources, folder, engine::Screen::kDefaultSize, true) {
    // The random stream is process-wide: each game starts it afresh, so what one check draws
    // (bushes, generated stages) never hangs on how the checks before it went.
    engine::Random::InitState(kSeed);
    game_.StepToMenu(kMostFrames);
  }

  engine::World& world() { return game_.world(); }

  // Plays the level standing behind the menu; true when the bot won it. `report` gets its line.
  bool Play(Autoplay::Strategy strategy, std::string& report) {
    std::ostringstream lines;
    // A revive would replay the stage the check means to see lost.
    Autoplay bot(world(), 1, lines, nullptr, strategy, false);
    game_.StepUntil([&] { return bot.levelsPlayed() > 0; }, kMostFrames);
    report = lines.str();
    return bot.levelsWon() == 1;
  }

 private:
  HeadlessGame game_;
};

std::string StagesOf(const LevelManager& level) {
  std::string names;
  const engine::Transform& container = level.LevelContainer->transform();
  for (int i = 0; i < container.childCount(); ++i) {
    const engine::GameObject& stage = container.GetChild(i).gameObject();
    if (stage.destroyRequested()) continue;
    names += (names.empty() ? "" : " > ") + stage.name();
  }
  return names;
}

LevelCheck Check(std::string name, const std::filesystem::path& resources, const std::filesystem::path& scratch,
                 const std::function<void(Session&)>& prepare) {
  LevelCheck check;
  check.name = std::move(name);
  int run = 0;
  for (const Autoplay::Strategy strategy : {Autoplay::Strategy::Win, Autoplay::Strategy::LoseFirstStage}) {
    const std::filesystem::path folder = scratch / (std::to_string(std::hash<std::string>{}(check.name)) + "_" + std::to_string(run++));
    std::filesystem::remove_all(folder);
    Session session(resources, folder);
    prepare(session);
    if (run == 1) check.name += " (" + StagesOf(*LevelManager::instance()) + ")";
    if (strategy == Autoplay::Strategy::Win) {
      check.wins = session.Play(strategy, check.winRun);
    } else {
      check.loses = !session.Play(strategy, check.loseRun);
    }
  }
  return check;
}

}  // namespace

std::vector<LevelCheck> CheckShippedLevels(const std::filesystem::path& resources, const std::filesystem::path& scratch,
                                           int poolArmy) {
  std::vector<LevelCheck> checks;
  // What there is to check, read from the levels configuration once. A generated level's first
  // stage meets the army a level starts with; the later ones an army that has grown on the way.
  int handMade = 0;
  std::map<std::string, int> pool;
  {
    engine::World world;
    engine::Application app(world, engine::DataFolder(scratch / "count"), resources);
    const LevelsConfiguration& levels = LevelsConfiguration::instance();
    handMade = static_cast<int>(levels.OneStageLevels.size() + levels.TwoStageLevels.size() + levels.ThreeStageLevels.size());
    for (const std::string& stage : levels.StagesToRandom) pool[stage] = poolArmy;
    for (const std::string& stage : levels.StagesToRandomFirst) pool[stage] = PlayerProgress{}.startingUnits;
  }
  for (int number = 0; number < handMade; ++number) {
    checks.push_back(Check("level " + std::to_string(number), resources, scratch, [number](Session& session) {
      GameManager& game = *GameManager::instance();
      game.Progress.Level = number;
      game.GoToMenu();
      session.world().Step(kFrame);
      session.world().Step(kFrame);
    }));
  }
  for (const auto& [stage, army] : pool) {
    checks.push_back(Check("random stage " + stage + " with " + std::to_string(army) + " soldiers", resources, scratch,
                           [stage = stage, army = army](Session& session) {
      GameManager& game = *GameManager::instance();
      LevelManager& level = *LevelManager::instance();
      // The first level has no yardstick: the stage alone decides.
      game.Progress.Level = 0;
      game.Progress.startingUnits = army;
      game.GoToMenu();
      session.world().Step(kFrame);
      HierarchyTools::KZ_DestroyAllChildren(level.LevelContainer->transform());
      session.world().Step(kFrame);
      const LevelLoadManager& loader = *LevelLoadManager::instance();
      session.world().Instantiate(loader.StageTemplates.at(stage), &level.LevelContainer->transform(), StageOrigin(0),
                                  glm::quat(1, 0, 0, 0));
    }));
  }
  return checks;
}

}  // namespace tt
