#include "platform/threading/background_priority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace engine {

void LowerThisThreadsPriority() {
  constexpr int kNice = 10;
  // On Linux a thread has a priority of its own, named by its thread id.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNice);
}

}  // namespace engine
