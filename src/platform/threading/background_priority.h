#pragma once

namespace engine {

// Gives the calling thread a small share of a busy processor (nice 10 on Linux): work that
// nothing waits for then takes little from the threads a frame or a window waits for, and still
// gets a tenth of a core when every core is busy. Nothing happens where the system refuses.
void LowerThisThreadsPriority();

}  // namespace engine
