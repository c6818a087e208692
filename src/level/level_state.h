#pragma once

namespace tt {

// The phase of play inside a level.
enum class LevelState {
  WaitingForPath = 0,  // the army stands; the player may draw a route
  MovingOnPath = 1,    // soldiers stream along the route, gates and battles act
  StageChange = 2,     // a stage was won and the army moves on, or the level is over
  Yardstick = 3,       // the army runs into the yardstick after the last stage
};

}  // namespace tt
