#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/frame_hooks.h"
#include "platform/input/scripted_input.h"

namespace engine {
class GameObject;
class World;
}

namespace tt {

class PathPoint;

// A bot that plays levels from the menu as a player does, through the pointer only: it taps
// Agree in the consent window when the window asks, at the menu buys and wears a random skin when
// the menu marks the shop, taps to play, draws each stage's route over
// the points on screen (choosing it by the gates and the enemies), and on the win screen (once
// any rate-us prompt over it is closed) claims the roulette with an ad when the screen offers
// one, else takes no thanks; on the lose screen
// it revives once per level when an ad is offered, else gives up. One JSON line per level goes
// to `out`; `finished` runs after the last.
class Autoplay {
 public:
  // How the bot chooses: the route that leaves the strongest army on every stage, or the weakest
  // on the first stage (to show that a level can be lost) and the strongest after it.
  enum class Strategy { Win, LoseFirstStage };

  // Without `revive` the first outcome of a level stands: the lose screen is always given up.
  Autoplay(engine::World& world, int levels, std::ostream& out, std::function<void()> finished,
           Strategy strategy = Strategy::Win, bool revive = true);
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
    std::optional<double> multiplier;  // the yardstick's, when the army ran into it
    std::optional<int> roulette;  // the multiplier an ad paid out on the win screen
    bool revived = false;
    std::optional<int> skin;  // the ID the soldiers wear, from the level's start
  };
  // The button taken on the end screen shown; the screen's outcome is seen in the state after it.
  enum class Choice { None, Rv, NoThanks };
  // Where a visit to the shop from the menu stands: the menu has the shop marked (Look), the
  // shop is being opened, a skin bought, the bought skin worn, the shop closed.
  enum class ShopStep { Look, Open, Buy, Wear, Close, Done };

  void Tick();
  // Taps the middle of the named button below `root` when a player could press it now; false
  // when there is no such button to press or the finger is still busy.
  bool Tap(engine::GameObject* root, std::string_view button);
  void TapToPlay();
  // One step of the menu's visit to the shop; false once the menu is free for the tap to play.
  bool Shop();
  void OnEndScreen(bool won);
  // The multiplier the win screen's ad paid, once the screen has led back to the menu.
  void RecordRoulette();
  void DrawRoute();
  void RecordTakenRoute();
  void Finish();

  engine::World& world_;
  engine::ScriptedInput& finger_;
  engine::HookId hook_;
  int levels_;
  std::ostream& out_;
  std::function<void()> finished_;
  Strategy strategy_;
  bool revive_;
  int played_ = 0;
  int won_ = 0;
  bool inLevel_ = false;
  // The frame by which a drawn route should have been taken; a refused one is drawn again.
  std::int64_t routeDeadline_ = -1;
  bool drawing_ = false;
  // No tap before this frame: a tap's press needs a few frames to take effect.
  std::int64_t nextTap_ = 0;
  // Of the end screen shown: since when (real seconds), the choice made, whether it is the win
  // screen, and the level's coins it counts.
  double overSince_ = -1;
  Choice choice_ = Choice::None;
  bool overWon_ = false;
  int coins_ = 0;
  LevelRecord record_;
  ShopStep shopStep_ = ShopStep::Look;
  // The frame after which the visit stops buying and only closes the shop.
  std::int64_t shopDeadline_ = 0;
  std::size_t ownedBefore_ = 0;  // skins owned when the shop opened
  int boughtSkin_ = -1;
};

}  // namespace tt
