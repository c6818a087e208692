/*
 * Checks that Application::Current follows the lifetime of the one Application object: it throws
 * while there is none, and a second construction throws without disturbing the first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/application.h"
#include "platform/core/world.h"
#include "platform/storage/temp_folder_fixture.h"

namespace engine {
namespace {

TEST(ApplicationTest, ExactlyOneRunsAtATimeAndStaticAccessGoesThroughIt) {
  TempFolder folder;
  EXPECT_FALSE(Application::Exists());
  EXPECT_THROW(Application::Current(), std::logic_error);
  {
    // The inner scope destroys the application before the final check, which shows that its
    // destructor clears the current one.
    World world;
    Application application(world, DataFolder(folder), "resources");
    EXPECT_EQ(&Application::Current(), &application);
    EXPECT_EQ(&Application::Current().world(), &world);
    EXPECT_THROW(Application(world, DataFolder(folder), "other"), std::logic_error);
    EXPECT_EQ(&Application::Current(), &application) << "a refused second one leaves the first";
  }
  EXPECT_FALSE(Application::Exists());
}

}  // namespace
}  // namespace engine
