// A rewarded ad of the test network drawn over the running game, at the window sizes a player
// may have: portrait at half and full size, and a landscape desktop window.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include <glm/geometric.hpp>

#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/render/png_file.h"
#include "platform/ui/canvas_scaler.h"
#include "render/screen_render_fixture.h"
#include "services/ads_manager.h"

namespace tt {
namespace {

float Distance(const glm::u8vec4& pixel, glm::vec3 color) { return glm::distance(glm::vec3(pixel) / 255.0f, color); }

constexpr glm::vec3 kBackdrop{0.05f, 0.06f, 0.11f};
constexpr glm::vec3 kRing{0.18f, 0.2f, 0.28f};
constexpr glm::vec3 kProgress{1, 0.78f, 0.2f};
constexpr glm::vec3 kCloseSkips{0.45f, 0.47f, 0.55f};

class AdRenderTest : public test::ScreenRenderTest {
 protected:
  // The window pixel of an ad canvas point, measured from the window's centre, y up.
  glm::ivec2 Pixel(glm::vec2 fromCentre) const {
    const glm::vec2 size(GetParam());
    const float scale = engine::CanvasScaler{}.ScaleFactor(size);
    return glm::ivec2(glm::round(size / 2.0f + glm::vec2(fromCentre.x, -fromCentre.y) * scale));
  }
};

TEST_P(AdRenderTest, ARewardedAdCoversTheGameCountsDownAndClosesWithItsButton) {
  ShowLevel(1);  // rewarded ads are offered from the second level on
  StartFromMenu();
  services.ads.SetPersonAtScreen(true);
  AdsManager& ads = *AdsManager::instance();
  ASSERT_TRUE(StepUntil([&] { return ads.IsRewardedADReady(); }, 5));
  int rewarded = 0;
  int closed = 0;
  ads.OpenRewardedAD([](bool) { ADD_FAILURE() << "the ad shows"; }, [&](int) { ++rewarded; }, [&] { ++closed; });

  const engine::PixelImage image = Draw(1.25);
  const glm::ivec2 size = GetParam();
  ASSERT_EQ(image.width, size.x);
  ASSERT_EQ(image.height, size.y);
  const std::string name = "ad_" + std::to_string(size.x) + "x" + std::to_string(size.y);
  // Kept for a person to look at when asked for.
  const auto keep = [&](const engine::PixelImage& shot, const std::string& suffix) {
    if (const char* shots = std::getenv("TT_AD_SHOTS")) engine::WritePng(std::string(shots) + "/" + name + suffix, shot);
  };
  keep(image, ".png");

  const glm::ivec2 corner = Pixel({0, 0}) / 4;
  EXPECT_LT(Distance(image.Pixel(corner.x, corner.y), kBackdrop), 0.05f) << "the game is covered";
  // The ring fills clockwise from the top: 1.25 s of 3 reaches past the right, not the left.
  const glm::ivec2 filled = Pixel({185, 0});
  EXPECT_LT(Distance(image.Pixel(filled.x, filled.y), kProgress), 0.1f) << "the ring's right";
  const glm::ivec2 unfilled = Pixel({-185, 0});
  EXPECT_LT(Distance(image.Pixel(unfilled.x, unfilled.y), kRing), 0.1f) << "the ring's left";

  // The close button, 120 canvas units in from the top-right corner; pressed after the countdown.
  const float scale = engine::CanvasScaler{}.ScaleFactor(glm::vec2(size));
  const glm::vec2 button(size.x - 120 * scale, 120 * scale);
  const glm::ivec2 discPixel(button + glm::vec2(0, 50 * scale));  // below the cross
  EXPECT_LT(Distance(image.Pixel(discPixel.x, discPixel.y), kCloseSkips), 0.1f)
      << "the close button is dim while closing skips the reward";
  const engine::PixelImage earned = Draw(2);
  keep(earned, "_earned.png");
  EXPECT_LT(Distance(earned.Pixel(discPixel.x, discPixel.y), glm::vec3(1)), 0.1f) << "and bright once it pays";
  EXPECT_EQ(rewarded + closed, 0) << "the ad waits for the person";
  engine::ScriptedInput& script = world.system<engine::Input>().AddSource<engine::ScriptedInput>();
  const std::int64_t next = world.time().frameCount() + 1;
  script.Press(next, button).Release(next + 1);
  const engine::PixelImage after = Draw(0.1);
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_GT(Distance(after.Pixel(corner.x, corner.y), kBackdrop), 0.05f) << "the game shows again";
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, AdRenderTest,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920), glm::ivec2(800, 600)),
                         test::WindowSizeName);

}  // namespace
}  // namespace tt
