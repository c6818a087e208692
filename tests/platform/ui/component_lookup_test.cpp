#include <gtest/gtest.h>

#include <vector>

#include "platform/core/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine {
namespace {

// The interface types found by their kind bit answer as a dynamic_cast would: a base finds
// its subclasses, and two subclasses sharing the base's bit never pass for each other.
TEST(ComponentLookup, TaggedKindsFindExactlyWhatADynamicCastFinds) {
  World world;
  GameObject& withImage = world.CreateGameObject("image");
  withImage.AddComponent<RectTransform>();
  Image& image = withImage.AddComponent<Image>();
  GameObject& withText = world.CreateGameObject("text");
  Text& text = withText.AddComponent<Text>();
  CanvasGroup& group = withText.AddComponent<CanvasGroup>();

  EXPECT_EQ(withImage.GetComponent<Graphic>(), &image);
  EXPECT_EQ(withImage.GetComponent<Image>(), &image);
  EXPECT_EQ(withImage.GetComponent<Text>(), nullptr);
  EXPECT_EQ(withImage.GetComponent<CanvasGroup>(), nullptr);
  EXPECT_EQ(withText.GetComponent<Graphic>(), &text);
  EXPECT_EQ(withText.GetComponent<Image>(), nullptr);
  EXPECT_EQ(withText.GetComponent<RectTransform>(), nullptr);
  EXPECT_EQ(withText.GetComponent<CanvasGroup>(), &group);

  std::vector<Graphic*> graphics;
  withText.GetComponents<Graphic>(graphics);
  EXPECT_EQ(graphics, std::vector<Graphic*>{&text});
}

}  // namespace
}  // namespace engine
