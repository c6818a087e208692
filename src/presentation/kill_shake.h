#pragma once

namespace tt {

// How the camera answers a yardstick enemy's death: a small shake for a killer of level 0 to 2;
// from level 3 a normal shake and a short white flash.
void PlayKillShake(int killerLevel);

}  // namespace tt
