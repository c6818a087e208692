#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/autoplay/autoplay.h"

namespace tt {

// An interface element as a person sees it: where it lies on screen and when it first showed.
struct ScreenSpot {
  std::array<glm::vec2, 4> corners{};  // top-left, top-right, bottom-right, bottom-left, window pixels from the top left
  double secondsIntoState = 0;         // game seconds from the start of the game state it showed in
  glm::vec2 Middle() const { return (corners[0] + corners[2]) * 0.5f; }
};

// Where a person taps and drags to play the first level of a fresh start in a window of one
// size, found by playing it headless at that size: the bot taps Agree in the consent window,
// the menu's tap to play starts the level, the bot draws the route through the points as the
// camera projects them, and once the level is over the end screen is left standing.
struct ScreenPlan {
  glm::vec2 agree{0};               // the consent window's Agree
  std::vector<glm::vec2> route;     // the bot's finger: pressed on the first, moved through each, released on the last
  double routeSecondsIntoPlay = 0;  // game seconds from the start of Gameplay to the press
  bool won = false;
  int coins = 0;  // what the level collected, as the end screen reads it
  // Each element asked for that showed, by "Panel/Element" (the panel's object name, then an
  // object's name below it; a button's spot is its face's).
  std::map<std::string, ScreenSpot> spots;

  std::optional<ScreenSpot> Spot(const std::string& path) const;
};

// Plays level 0 of a fresh game in a scratch data folder and watches for `elements`; the end
// screen stays up for `endScreenSeconds` of game time so its late buttons show.
ScreenPlan PlanFirstLevel(const std::filesystem::path& resources, const std::filesystem::path& scratch,
                          glm::ivec2 windowSize, const std::vector<std::string>& elements,
                          Autoplay::Strategy strategy = Autoplay::Strategy::Win, double endScreenSeconds = 5);

}  // namespace tt
