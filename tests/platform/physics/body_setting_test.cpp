#include "platform/physics/body_setting.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/vec3.hpp>

namespace engine::testing {
namespace {

// A write the count misses is a setting the next step never looks at.
TEST(BodySettings, EveryWayOfWritingIsCounted) {
  BodySetting<bool> flag = false;
  BodySetting<float> size = 1.0f;
  const BodySetting<float> other = 2.0f;
  BodySetting<glm::vec3> offset = glm::vec3(0);
  struct Case {
    const char* name;
    std::function<void()> write;
  };
  const Case cases[] = {
      {"a value", [&] { flag = true; }},
      {"the value already there", [&] { flag = true; }},
      {"another setting", [&] { size = other; }},
      {"a vector from braces", [&] { offset = {0, 1, 0}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto before = BodySettingWrites::count;
    c.write();
    EXPECT_EQ(BodySettingWrites::count, before + 1);
  }
  EXPECT_TRUE(flag);
  EXPECT_EQ(size, 2.0f);
  EXPECT_EQ(offset, glm::vec3(0, 1, 0));
}

}  // namespace
}  // namespace engine::testing
