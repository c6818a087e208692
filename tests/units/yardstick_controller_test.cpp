#include "units/yardstick_controller.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/log/log_capture.h"
#include "services/game_services_fixture.h"
#include "units/yardstick_enemy_unit.h"

namespace tt {
namespace {

// A bare row: enemies that are standing or gone (null, as a beaten one is 3 s after its death),
// and whatever multipliers and labels the case gives, so rows without any can be tried.
class YardstickRowTest : public test::GameServicesTest {
 protected:
  YardstickController& Row(const std::vector<bool>& standing, std::vector<float> multipliers) {
    YardstickController& row = world.CreateGameObject("Yardstick").AddComponent<YardstickController>();
    for (const bool stands : standing) {
      if (stands) {
        row.Units.emplace_back(world.CreateGameObject("Enemy").AddComponent<YardstickEnemyUnit>());
      } else {
        row.Units.emplace_back(nullptr);
      }
    }
    row.Multipliers = std::move(multipliers);
    for (std::size_t k = 0; k < row.Multipliers.size(); ++k)
      row.MultiplierTexts.emplace_back(world.CreateGameObject("Label").AddComponent<engine::Text>());
    return row;
  }
};

TEST_F(YardstickRowTest, TheMultiplierIsTheReachedSegmentsAndOneWithoutAny) {
  struct Case {
    std::vector<bool> standing;
    std::vector<float> multipliers;
    float expected;
    bool error;
  };
  const Case cases[] = {
      {{true, true}, {1.5f, 2}, 1, false},                 // the first enemy stands
      {{false, true}, {1.5f, 2}, 1.5f, false},             // one beaten
      {{false, false}, {1.5f, 2}, 2, false},               // all beaten
      {{false, false, false, true}, {1.5f, 2}, 2, false},  // past the last segment
      {{}, {1.5f, 2}, 2, false},                           // no enemies: nothing stood in the way
      {{}, {}, 1, true},
      {{false, false}, {}, 1, true},
      {{true}, {}, 1, true},
  };
  for (const Case& c : cases) {
    YardstickController& row = Row(c.standing, c.multipliers);
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(row.GetYardstickMultiplier(), c.expected) << c.standing.size() << " " << c.multipliers.size();
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "The yardstick has no multipliers"), c.error);
    row.OnYardstickEnd();  // a row without labels has none to highlight
    if (c.expected == 2) {
      EXPECT_EQ(row.MultiplierTexts.back()->color(), row.MultiplierColor) << "the last label";
    }
    world.DestroyImmediate(row.gameObject());
  }
}

}  // namespace
}  // namespace tt
