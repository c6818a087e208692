#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/frame_hooks.h"
#include "platform/input/scripted_input.h"

namespace engine {
class World;
}

namespace tt {

class GDPRController;
class PathPoint;

// A bot that plays levels from the menu as a player does: it taps Agree in the consent window
// when the window asks, taps to play, draws each stage's
// route with the pointer over the points on screen (choosing it by the gates and the enemies),
// and when the level is over goes back to the menu as the win and lose screens do. One JSON line
// per level goes to `out`; `finished` runs after the last.
class Autoplay {
 public:
  // How the bot chooses: the route that leaves the strongest army on every stage, or the weakest
  // on the first stage (to show that a level can be lost) and the strongest after it.
  enum class Strategy { Win, LoseFirstStage };

  Autoplay(engine::World& world, int levels, std::ostream& out, std::function<void()> finished,
           Strategy strategy = Strategy::Win);
  ~Autoplay();
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

  int levelsPlayed() const { return played_; }
  int levelsWon() const { return won_; }

 private:
  struct LevelRecord {
    int level = 0;
    int stages = 0;
    std::vector<std::vector<std::string>> routes;
    int largestArmy = 0;
    double startTime = 0;
    bool yardstick = false;  // the army ran into it
  };

  void Tick();
  void TapAgree(GDPRController& window);
  void DrawRoute();
  void RecordTakenRoute();
  void Finish(bool won);

  engine::World& world_;
  engine::ScriptedInput& finger_;
  engine::HookId hook_;
  int levels_;
  std::ostream& out_;
  std::function<void()> finished_;
  Strategy strategy_;
  int played_ = 0;
  int won_ = 0;
  bool inLevel_ = false;
  // The frame by which a drawn route should have been taken; a refused one is drawn again.
  std::int64_t routeDeadline_ = -1;
  bool drawing_ = false;
  double overSince_ = -1;
  LevelRecord record_;
};

}  // namespace tt
