/*
 * Builds the rating prompt as a dimmed full-size root with one window on it, holding the stars,
 * the buttons and a hidden thank-you. The helpers each build one group of parts, and the RateMe
 * component on the root receives references to them. The thank-you shares the window's middle with
 * the stars and the rate button, so it starts inactive.
 */
#include "content/rate_us_window.h"

#include <string>

#include "content/looks/mesh_part.h"
#include "content/looks/ui_button_looks.h"
#include "content/screen_parts.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/rate_me.h"
#include "ui/rate_me_stars.h"

namespace tt {
namespace {

constexpr glm::vec4 kWindow{0.14f, 0.17f, 0.3f, 0.97f};
constexpr glm::vec4 kDarkStar = Rgb(70, 78, 110);
constexpr glm::vec4 kLitStar = Rgb(255, 205, 50);
constexpr int kStars = 5;
// Canvas units: a star's side and the distance between star centres.
constexpr float kStarSize = 130;
// Leaves 150 - 130 = 20 units between neighbouring stars.
constexpr float kStarPitch = 150;

// Unlike the function of the same name in screen_parts.h, this one does not turn the raycast
// target off. Calls inside this unnamed namespace find this version first, so a picture that
// should let taps through has to say so itself.
engine::Image& AddShape(engine::GameObject& object, engine::UiSprite sprite, glm::vec4 color) {
  engine::Image& image = object.AddComponent<engine::Image>();
  image.SetSprite(sprite);
  image.SetColor(color);
  return image;
}

// Each star is a dark shape with a button and a lit copy stretched over it, so lighting a star
// only takes activating its child.
RateMeStars& BuildStars(engine::World& world, engine::Transform& window) {
  engine::GameObject& row = world.CreateGameObject("Stars", &window);
  Place(row, {0.5f, 0.5f}, {0, 40}, {kStarPitch * kStars, kStarSize});
  RateMeStars& stars = row.AddComponent<RateMeStars>();
  for (int i = 0; i < kStars; ++i) {
    engine::GameObject& star = world.CreateGameObject("Star" + std::to_string(i + 1), &row.transform());
    // Centres the row on its middle star: with five stars, i = 0 gives (0 - 2) * 150 = -300, i = 2
    // gives 0 and i = 4 gives 300.
    Place(star, {0.5f, 0.5f}, {(static_cast<float>(i) - (kStars - 1) * 0.5f) * kStarPitch, 0}, glm::vec2(kStarSize));
    AddShape(star, engine::UiSprite::Star, kDarkStar);
    engine::Button& button = star.AddComponent<engine::Button>();
    engine::GameObject& lit = world.CreateGameObject("Lit", &star.transform());
    lit.AddComponent<engine::RectTransform>().SetLayout(engine::kStretchLayout);
    // Lies over the dark star, so it must let the pointer through or it would cover the button
    // once lit.
    AddShape(lit, engine::UiSprite::Star, kLitStar).SetRaycastTarget(false);
    lit.SetActive(false);
    // Pushed from left to right, so index i is the object named "Star" with i + 1.
    stars.stars.push_back({button, lit});
  }
  return stars;
}

// The thank-you in place of the stars and the rate button.
engine::GameObject& BuildThanks(engine::World& world, engine::Transform& window, RateMe& prompt) {
  engine::GameObject& thanks = world.CreateGameObject("Congratulations", &window);
  // Reaches from 220 above the window's middle to 300 below it, the area of the stars and the rate
  // button.
  Place(thanks, {0.5f, 0.5f}, {0, -40}, {760, 520});
  engine::GameObject& heart = world.CreateGameObject("Heart", &thanks.transform());
  Place(heart, {0.5f, 1}, {0, -20}, {260, 260});
  AddShape(heart, engine::UiSprite::Heart, Rgb(235, 70, 95)).SetRaycastTarget(false);
  engine::GameObject& line = world.CreateGameObject("ThankYou", &thanks.transform());
  Place(line, {0.5f, 0}, {0, 40}, {760, 160});
  AddLabel(world, line.transform(), "Thank you!", 84);
  // The heart goes straight into the prompt, since the return value carries only the container.
  prompt.heart = heart;
  thanks.SetActive(false);
  return thanks;
}

}  // namespace

RateMe& BuildRateUsWindow(engine::World& world, engine::Transform& parent) {
  engine::GameObject& root = world.CreateGameObject("RateUsPanel", &parent);
  // Stays inactive through the whole build and is returned that way; nothing here switches it on.
  root.SetActive(false);
  root.AddComponent<engine::RectTransform>().SetLayout(engine::kStretchLayout);
  // Dims the screen below and takes its taps while the prompt is up.
  root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});

  engine::GameObject& window = world.CreateGameObject("Window", &root.transform());
  Place(window, {0.5f, 0.5f}, {0, 0}, {900, 980});
  AddRoundedPanel(window, kWindow, 64);

  engine::GameObject& title = world.CreateGameObject("Title", &window.transform());
  Place(title, {0.5f, 1}, {0, -70}, {640, 200});
  AddLabel(world, title.transform(), "Enjoying\nTroop Trail?", 76);
  engine::GameObject& hint = world.CreateGameObject("Hint", &window.transform());
  Place(hint, {0.5f, 0.5f}, {0, 150}, {800, 80});
  AddLabel(world, hint.transform(), "Tap a star to rate us", 50).SetColor({1, 1, 1, 0.8f});

  // Added before the thank-you is built, because BuildThanks writes the heart into it.
  RateMe& prompt = root.AddComponent<RateMe>();
  prompt.stars = BuildStars(world, window.transform());
  prompt.rateUs = BuildUiButton(window, "RateButton", {0, -150}, "RATE",
                                {.size = {520, 160}, .fill = Rgb(60, 190, 80), .ink = {1, 1, 1, 1}, .fontSize = 76});
  prompt.later = BuildUiButton(window, "LaterButton", {0, -350}, "Later",
                               {.size = {400, 120}, .fill = Rgb(90, 98, 130), .ink = {1, 1, 1, 0.9f}, .fontSize = 56});
  prompt.exit = BuildUiButton(window, "CloseButton", {370, 410}, "X",
                              {.size = {110, 110}, .fill = Rgb(90, 98, 130), .ink = {1, 1, 1, 1}, .fontSize = 60});
  prompt.congradulations = BuildThanks(world, window.transform(), prompt);
  // The address comes from the services' settings under this key, not from the code.
  prompt.URL = engine::Application::Current().services().settings.GetString("store_page_url");
  return prompt;
}

}  // namespace tt
