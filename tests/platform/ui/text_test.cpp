/*
 * Checks how text is laid out and drawn: sprite tags, line breaks, alignment, font size on screen
 * and links. Label() makes a text in a fixed rectangle, a frame is stepped, and the quads are
 * compared with positions worked out from the font's own advances, kerning and line height. No
 * glyph measure is written down as a number, so the tests hold for whatever font is loaded. Quads
 * come in reading order, with a link's underline after the glyphs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "platform/tween/case_name.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace engine {
namespace {

constexpr int kFontPixels = 50;  // a canvas unit is a pixel on this window

// Texts in a 600 x 300 rectangle centred on the window: pixels x 240..840, y 810..1110.
class TextTest : public testing::UiTest {
 protected:
  static constexpr glm::vec2 kRectTopLeft{240, 810};
  static constexpr glm::vec2 kRectSize{600, 300};

  // The default alignment puts the first line's start at kRectTopLeft, which the tests with
  // hand-worked pen positions rely on.
  Text& Label(const std::string& content, TextAnchor alignment = TextAnchor::UpperLeft) {
    Text& text = Element("label", {0, 0}, kRectSize).gameObject().AddComponent<Text>();
    text.SetFontSize(kFontPixels);
    text.SetAlignment(alignment);
    text.SetText(content);
    return text;
  }
  // Asks the same font cache the text draws from, at the same size. This matches the drawn glyphs
  // only while a canvas unit is one pixel.
  const Glyph& GlyphOf(char32_t character) { return ui.fonts().GetGlyph(character, kFontPixels); }
  float LineHeight() { return ui.fonts().Metrics(kFontPixels).lineHeight; }
  const std::vector<UiQuad>& Quads() { return ui.drawList().quads; }
  // The top-left texture coordinate is enough to recognise a sprite's quad, since sprites and
  // glyphs have separate places in the atlas.
  glm::vec2 SpriteUv(UiSprite sprite) {
    const AtlasRect& region = ui.sprites().Get(sprite).rect;
    return glm::vec2(region.x, region.y) / glm::vec2(ui.atlas().width, ui.atlas().height);
  }
};

TEST_F(TextTest, ACoinTagIsACoinAsTallAsTheLineBetweenTheGlyphs) {
  Text& text = Label("ab<sprite name=\"Coin\">cd");
  text.SetColor({1, 0, 0, 0.5f});
  Frames(1);

  // One quad each for a, b, the coin, c and d; the tag's own characters give none.
  ASSERT_EQ(Quads().size(), 5u);
  const UiQuad& coin = Quads()[2];
  const float line = LineHeight();
  // Where the pen stands after "ab". Kerning applies between the two letters, but not between a
  // letter and the coin.
  const float pen = GlyphOf('a').advance + ui.fonts().Kerning('a', 'b', kFontPixels) + GlyphOf('b').advance;
  EXPECT_NEAR(glm::distance(coin.corners[0], kRectTopLeft + glm::vec2(pen, 0)), 0, 1e-3f);
  // The coin is a square with the line height as its side, and it starts at the top of the line
  // without a glyph offset.
  EXPECT_NEAR(glm::distance(coin.corners[2], kRectTopLeft + glm::vec2(pen + line, line)), 0, 1e-3f);
  EXPECT_NEAR(glm::distance(coin.uvs[0], SpriteUv(UiSprite::Coin)), 0, 1e-6f);
  // White multiplies the sprite by one, so only the text's alpha reaches the coin.
  EXPECT_EQ(coin.color, glm::vec4(1, 1, 1, 0.5f));  // the coin keeps its gold

  // The text goes on after the coin, on the same line and in the text's colour.
  const UiQuad& c = Quads()[3];
  // The coin moves the pen on by its width, one line height, and the glyph's own offset is added
  // to that.
  EXPECT_NEAR(c.corners[0].x, kRectTopLeft.x + pen + line + GlyphOf('c').offset.x, 1e-3f);
  EXPECT_NEAR(c.corners[0].y, kRectTopLeft.y + GlyphOf('c').offset.y, 1e-3f);
  EXPECT_EQ(c.color, glm::vec4(1, 0, 0, 0.5f));
  EXPECT_GT(Quads()[4].corners[0].x, c.corners[1].x);
}

struct TagCase {
  const char* name;
  std::string text;
  bool richText;
  // Zero means the tag is not recognised and has to show up as ordinary characters.
  int coins;
};

void PrintTo(const TagCase& row, std::ostream* out) { *out << row.name; }

class SpriteTags : public TextTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(SpriteTags, OnlyAKnownSpriteInRichTextIsASprite) {
  const TagCase& row = GetParam();
  Label(row.text).SetRichText(row.richText);
  Frames(1);

  const glm::vec2 coinUv = SpriteUv(UiSprite::Coin);
  const auto coins = std::count_if(Quads().begin(), Quads().end(),
                                   [&](const UiQuad& quad) { return glm::distance(quad.uvs[0], coinUv) < 1e-6f; });
  EXPECT_EQ(coins, row.coins);
  // Everything else is drawn as the characters it is.
  const auto inked = std::count_if(row.text.begin(), row.text.end(), [](char c) { return c != ' '; });
  // With a coin only x and y remain. Without one, each character but the space has a quad: the
  // UnknownName text has 21 characters, so 20 quads.
  EXPECT_EQ(static_cast<long>(Quads().size()) - coins, row.coins > 0 ? 2 : inked);
}

INSTANTIATE_TEST_SUITE_P(
    Text, SpriteTags,
    ::testing::Values(TagCase{"Quoted", "x<sprite name=\"Coin\">y", true, 1},
                      TagCase{"Unquoted", "x<sprite name=Coin>y", true, 1},
                      TagCase{"UnknownName", "x<sprite name=\"Gem\">y", true, 0},
                      TagCase{"Unclosed", "x<sprite name=\"Coin\"y", true, 0},
                      TagCase{"RichTextOff", "x<sprite name=\"Coin\">y", false, 0}),
    testing::CaseName());

TEST_F(TextTest, LineBreaksStartANewLineOneLineHeightLower) {
  Text& text = Label("H\nH");
  Frames(1);
  // The line break itself adds no quad.
  ASSERT_EQ(Quads().size(), 2u);
  EXPECT_FLOAT_EQ(Quads()[1].corners[0].x, Quads()[0].corners[0].x);
  EXPECT_NEAR(Quads()[1].corners[0].y - Quads()[0].corners[0].y, LineHeight(), 1e-3f);

  // An empty line still takes its height; a new text is laid out anew.
  text.SetText("H\n\nH");
  Frames(1);
  ASSERT_EQ(Quads().size(), 2u);
  EXPECT_NEAR(Quads()[1].corners[0].y - Quads()[0].corners[0].y, 2 * LineHeight(), 1e-3f);
}

struct AlignmentCase {
  const char* name;
  TextAnchor alignment;
  float across;  // 0 left, 0.5 centred, 1 right: of the room left beside the line
  float down;    // 0 top, 0.5 middle, 1 bottom: of the room left below the lines
};

void PrintTo(const AlignmentCase& row, std::ostream* out) { *out << row.name; }

class Alignments : public TextTest, public ::testing::WithParamInterface<AlignmentCase> {};

// Expected positions are the room left over times the row's share. If the line height were 60, two
// lines would leave 300 - 120 = 180 pixels, and a middle row would start 90 below the rectangle's
// top.
TEST_P(Alignments, PlaceTheLinesInTheRectangle) {
  const AlignmentCase& row = GetParam();
  Label("HH\nH", row.alignment);
  Frames(1);

  // Two letters on the first line and one on the second, so quad 2 begins the second line. The
  // lines differ in width, which shows whether they are aligned separately or as a block.
  ASSERT_EQ(Quads().size(), 3u);
  const Glyph& h = GlyphOf('H');
  const float wide = 2 * h.advance + ui.fonts().Kerning('H', 'H', kFontPixels);
  const float blockTop = kRectTopLeft.y + (kRectSize.y - 2 * LineHeight()) * row.down;
  EXPECT_NEAR(Quads()[0].corners[0].x, kRectTopLeft.x + (kRectSize.x - wide) * row.across + h.offset.x, 1e-3f);
  EXPECT_NEAR(Quads()[0].corners[0].y, blockTop + h.offset.y, 1e-3f);
  // Each line is aligned on its own.
  EXPECT_NEAR(Quads()[2].corners[0].x, kRectTopLeft.x + (kRectSize.x - h.advance) * row.across + h.offset.x, 1e-3f);
  EXPECT_NEAR(Quads()[2].corners[0].y, blockTop + LineHeight() + h.offset.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Text, Alignments,
                         ::testing::Values(AlignmentCase{"UpperLeft", TextAnchor::UpperLeft, 0, 0},
                                           AlignmentCase{"UpperCenter", TextAnchor::UpperCenter, 0.5f, 0},
                                           AlignmentCase{"UpperRight", TextAnchor::UpperRight, 1, 0},
                                           AlignmentCase{"MiddleLeft", TextAnchor::MiddleLeft, 0, 0.5f},
                                           AlignmentCase{"MiddleCenter", TextAnchor::MiddleCenter, 0.5f, 0.5f},
                                           AlignmentCase{"MiddleRight", TextAnchor::MiddleRight, 1, 0.5f},
                                           AlignmentCase{"LowerLeft", TextAnchor::LowerLeft, 0, 1},
                                           AlignmentCase{"LowerCenter", TextAnchor::LowerCenter, 0.5f, 1},
                                           AlignmentCase{"LowerRight", TextAnchor::LowerRight, 1, 1}),
                         testing::CaseName());

TEST_F(TextTest, TheFontIsRenderedAtTheSizeTheTextHasOnScreen) {
  world.system<Screen>().SetSize({540, 960});  // half the reference: 50 units are 25 pixels
  Label("H");
  Frames(1);
  ASSERT_EQ(Quads().size(), 1u);
  // The quad must be as tall as the glyph rendered at 25 pixels, one atlas pixel to one window
  // pixel, and not a 50 pixel glyph scaled down.
  const Glyph& small = ui.fonts().GetGlyph('H', kFontPixels / 2);
  EXPECT_NEAR(Quads()[0].corners[2].y - Quads()[0].corners[0].y, static_cast<float>(small.region.height), 1e-3f);
}

TEST_F(TextTest, ALinkIsFoundUnderThePointerAndDrawnUnderlinedInTheLinkColour) {
  Text& text = Label("xy<link=\"Privacy\">ab</link>z");
  text.SetColor({0, 0, 0, 1});
  text.SetLinkColor({0, 0, 1, 1});
  Frames(1);
  const float line = LineHeight();
  // Pen positions at the link's two ends. The tags take no width, and no kerning is counted across
  // them.
  const float linkStart = GlyphOf('x').advance + ui.fonts().Kerning('x', 'y', kFontPixels) + GlyphOf('y').advance;
  const float linkEnd = linkStart + GlyphOf('a').advance + ui.fonts().Kerning('a', 'b', kFontPixels) + GlyphOf('b').advance;
  // Turns an offset from the start of the first line into the window pixel that LinkAt expects.
  const auto at = [&](float pen, float down) { return text.LinkAt(kRectTopLeft + glm::vec2(pen, down)); };

  EXPECT_EQ(at((linkStart + linkEnd) / 2, line / 2), "Privacy");
  // One pixel inside the link's top-left, so the hit area is the full line height and not just the
  // ink of the letters.
  EXPECT_EQ(at(linkStart + 1, 1), "Privacy");
  EXPECT_EQ(at(linkStart / 2, line / 2), std::nullopt) << "before the link";
  EXPECT_EQ(at(linkEnd + 2, line / 2), std::nullopt) << "after the link";
  EXPECT_EQ(at((linkStart + linkEnd) / 2, line + 2), std::nullopt) << "below the line";

  // Five glyphs and the underline, which spans the link and lies within the line.
  ASSERT_EQ(Quads().size(), 6u);
  EXPECT_EQ(Quads()[0].color, glm::vec4(0, 0, 0, 1));
  // Quads 2 and 3 are the linked a and b; the letters on both sides keep the text's colour.
  EXPECT_EQ(Quads()[2].color, glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(Quads()[3].color, glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(Quads()[4].color, glm::vec4(0, 0, 0, 1));
  // Drawn after all the glyphs, so it is the last quad and the glyph indexes do not shift.
  const UiQuad& underline = Quads()[5];
  EXPECT_NEAR(underline.corners[0].x, kRectTopLeft.x + linkStart, 1e-3f);
  EXPECT_NEAR(underline.corners[1].x, kRectTopLeft.x + linkEnd, 1e-3f);
  EXPECT_GT(underline.corners[0].y, kRectTopLeft.y + line / 2);
  EXPECT_LT(underline.corners[2].y, kRectTopLeft.y + line);
}

TEST_F(TextTest, ALinkGoesOnOverALineBreakAndANewTextIsLookedUpBeforeItIsDrawn) {
  Text& text = Label("plain");
  Frames(1);
  // No frame is stepped after this, so LinkAt has to lay out the new text itself and not answer
  // from the one drawn before.
  text.SetText("<link=Site>ab\ncd</link>e");
  const float line = LineHeight();
  const float cd = GlyphOf('c').advance + ui.fonts().Kerning('c', 'd', kFontPixels) + GlyphOf('d').advance;
  EXPECT_EQ(text.LinkAt(kRectTopLeft + glm::vec2(2, line / 2)), "Site");
  // Halfway down the second line, where the link is still open from the line above.
  EXPECT_EQ(text.LinkAt(kRectTopLeft + glm::vec2(cd / 2, 1.5f * line)), "Site");
  // This pixel is on the e, which follows the closing tag on the same line.
  EXPECT_EQ(text.LinkAt(kRectTopLeft + glm::vec2(cd + 2, 1.5f * line)), std::nullopt) << "past the closing tag";
}

TEST_F(TextTest, ALinkTagWithoutAnIdIsPlainText) {
  Text& text = Label("<link=>a");
  Frames(1);
  // All eight characters of the content are drawn, the brackets and the equals sign among them.
  EXPECT_EQ(Quads().size(), 8u);
  EXPECT_EQ(text.LinkAt(kRectTopLeft + glm::vec2(5, 5)), std::nullopt);
}

}  // namespace
}  // namespace engine
