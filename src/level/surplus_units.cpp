/*
 * Pays a surplus back greedily, calling create once per soldier.
 */
#include "level/surplus_units.h"

#include "foundation/gameplay_configuration.h"

namespace tt {
namespace {

int PowerOf(int level) { return GameplayConfiguration::instance().PowerOfLevel(level); }

}  // namespace

void ReturnSurplus(int surplus, const std::function<void(int level)>& create) {
  while (surplus > 0) {
    const int before = surplus;
    // With powers 1, 2, 4, 8, 16, 32 for levels 0 to 5, a surplus of 4 gives levels 1, 0, 0: level
    // 2 is not strictly below it.
    for (int level = 5; level >= 1; --level) {
      if (PowerOf(level) < surplus) {
        create(level);
        surplus -= PowerOf(level);
      }
    }
    if (surplus >= PowerOf(0)) {
      create(0);
      surplus -= PowerOf(0);
    }
    if (surplus == before) break;  // smaller than any soldier: it cannot come back
  }
}

}  // namespace tt
