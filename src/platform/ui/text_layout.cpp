/*
 * Turns a string into positioned quads and link areas. NextToken splits the text into characters,
 * line breaks and, with rich text, sprite and link tags; WalkLine moves a pen along one line and
 * hands its characters, sprites and tags to a callback. LayOutText walks each line twice, first
 * for the width that alignment needs, then to place the pieces. Tokens and the open link hold
 * views into the text, so an id is copied when its area is stored.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>

#include "platform/ui/utf8_text.h"

namespace engine {
namespace {

struct Token {
  enum Kind { Character, Sprite, LinkOpen, LinkClose, LineBreak, End } kind = End;
  char32_t character = 0;
  UiSprite sprite = UiSprite::None;
  std::string_view linkId;
};

std::string_view Unquoted(std::string_view value) {
  // The size check keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
  return value;
}

// <sprite name="Coin">, the quotes optional. Anything else is plain text.
bool ReadSpriteTag(std::string_view text, std::size_t& at, UiSprite& sprite) {
  constexpr std::string_view kOpen = "<sprite name=";
  if (text.substr(at, kOpen.size()) != kOpen) return false;
  const std::size_t close = text.find('>', at + kOpen.size());
  if (close == std::string_view::npos) return false;
  const std::optional<UiSprite> named = SpriteNamed(Unquoted(text.substr(at + kOpen.size(), close - at - kOpen.size())));
  // An unknown name leaves `at` where it was, so the whole tag is then read as plain characters.
  if (!named) return false;
  sprite = *named;
  at = close + 1;
  return true;
}

// <link="Id"> (the quotes optional, the id not empty) or </link>.
bool ReadLinkTag(std::string_view text, std::size_t& at, Token& token) {
  constexpr std::string_view kOpen = "<link=";
  constexpr std::string_view kClose = "</link>";
  if (text.substr(at, kClose.size()) == kClose) {
    token.kind = Token::LinkClose;
    at += kClose.size();
    return true;
  }
  if (text.substr(at, kOpen.size()) != kOpen) return false;
  const std::size_t close = text.find('>', at + kOpen.size());
  if (close == std::string_view::npos) return false;
  const std::string_view id = Unquoted(text.substr(at + kOpen.size(), close - at - kOpen.size()));
  if (id.empty()) return false;
  token.kind = Token::LinkOpen;
  token.linkId = id;
  at = close + 1;
  return true;
}

Token NextToken(std::string_view text, std::size_t& at, bool richText) {
  // A default Token has kind End.
  if (at >= text.size()) return {};
  if (text[at] == '\n') {
    ++at;
    Token lineBreak;
    lineBreak.kind = Token::LineBreak;
    return lineBreak;
  }
  Token token;
  if (richText && text[at] == '<') {
    // Both readers move `at` only when they accept a whole tag; otherwise the '<' falls through
    // and is drawn as a character.
    if (ReadSpriteTag(text, at, token.sprite)) {
      token.kind = Token::Sprite;
      return token;
    }
    if (ReadLinkTag(text, at, token)) return token;
  }
  token.kind = Token::Character;
  token.character = DecodeUtf8(text, at);
  return token;
}

struct LineContext {
  std::string_view text;
  bool richText;
  int pixelSize;
  float unitsPerPixel;
  float lineHeight;  // canvas units
  FontCache& fonts;
};

// Walks one line from `at`, calling place(token, glyph, penX) for every glyph, sprite and link
// tag with the pen in canvas units from the line's start (glyph is null but for characters). Returns the line's width; `at` ends past the
// line break.
template <class Place>
float WalkLine(const LineContext& line, std::size_t& at, Place&& place) {
  float pen = 0;
  char32_t previous = 0;
  for (;;) {
    const Token token = NextToken(line.text, at, line.richText);
    if (token.kind == Token::End || token.kind == Token::LineBreak) return pen;
    if (token.kind == Token::LinkOpen || token.kind == Token::LinkClose) {
      // A tag takes no width and leaves `previous` alone, so kerning still applies between the
      // letters on either side of it.
      place(token, nullptr, pen);
      continue;
    }
    if (token.kind == Token::Sprite) {
      place(token, nullptr, pen);
      pen += line.lineHeight;
      // Zero means no neighbour to kern against, as at the start of a line.
      previous = 0;
      continue;
    }
    if (previous != 0) pen += line.fonts.Kerning(previous, token.character, line.pixelSize) * line.unitsPerPixel;
    const Glyph& glyph = line.fonts.GetGlyph(token.character, line.pixelSize);
    place(token, &glyph, pen);
    pen += glyph.advance * line.unitsPerPixel;
    previous = token.character;
  }
}

float HorizontalFactor(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
      return 0;
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return 0.5f;
    // The three right-hand anchors.
    default:
      return 1;
  }
}

// 1 puts the block's top at the rect's top, 0 its bottom at the rect's bottom.
float VerticalFactor(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight:
      return 1;
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      return 0.5f;
    default:
      return 0;
  }
}

}  // namespace

void LayOutText(std::string_view text, const TextStyle& style, const UiRect& rect, int pixelSize, FontCache& fonts,
                const SpriteSheet& sprites, std::vector<TextPiece>& out, std::vector<TextLinkArea>& links) {
  out.clear();
  links.clear();
  if (text.empty() || pixelSize <= 0) return;
  // Converts font pixels back to canvas units: a size of 36 rendered at 54 pixels gives 2/3 of a
  // unit per pixel.
  const float unitsPerPixel = style.fontSize / static_cast<float>(pixelSize);
  const FontMetrics metrics = fonts.Metrics(pixelSize);
  const LineContext line{text, style.richText, pixelSize, unitsPerPixel, metrics.lineHeight * unitsPerPixel, fonts};

  // A trailing break adds an empty line, so "a\n" counts as two and the block is one line taller.
  const auto lineCount = std::count(text.begin(), text.end(), '\n') + 1;
  const float blockHeight = static_cast<float>(lineCount) * line.lineHeight;
  // In a rect from y -50 to 50, a block 40 high with a middle anchor gets its top at -50 + 40 + 60
  // * 0.5 = 20 and so spans 20 to -20. A block taller than the rect sticks out instead of being
  // clipped.
  const float blockTop = rect.min.y + blockHeight + (rect.size.y - blockHeight) * VerticalFactor(style.alignment);
  const float horizontal = HorizontalFactor(style.alignment);

  std::size_t at = 0;
  std::string_view openLink;  // the id of the link the pen is in; empty outside links
  for (std::ptrdiff_t i = 0; i < lineCount; ++i) {
    const float lineTop = blockTop - static_cast<float>(i) * line.lineHeight;
    // The measuring walk advances a copy, so the placing walk below starts from the same
    // character.
    std::size_t measured = at;
    const float width = WalkLine(line, measured, [](const Token&, const Glyph*, float) {});
    const float left = rect.min.x + (rect.size.x - width) * horizontal;
    float linkStart = 0;
    const auto closeArea = [&](float pen) {
      // The test drops areas without width, such as a link opened just before a line break.
      if (pen > linkStart) links.push_back({std::string(openLink), {{left + linkStart, lineTop - line.lineHeight}, {pen - linkStart, line.lineHeight}}});
    };
    const float lineEnd = WalkLine(line, at, [&](const Token& token, const Glyph* glyph, float pen) {
      if (token.kind == Token::LinkOpen || token.kind == Token::LinkClose) {
        // Links do not nest: a second opening tag ends the first link here, and a closing tag with
        // no link open adds nothing.
        if (!openLink.empty()) closeArea(pen);
        openLink = token.kind == Token::LinkOpen ? token.linkId : std::string_view();
        linkStart = pen;
        return;
      }
      const bool link = !openLink.empty();
      if (!glyph) {
        const UiRect square{{left + pen, lineTop - line.lineHeight}, glm::vec2(line.lineHeight)};
        out.push_back({square, sprites.Get(token.sprite).rect, true, link});
        return;
      }
      // A glyph with no pixels needs no quad; WalkLine still moves the pen by its advance.
      if (glyph->region.width == 0) return;
      const glm::vec2 size = glm::vec2(glyph->region.width, glyph->region.height) * unitsPerPixel;
      // The glyph's y offset counts down from the line's top while y points up here, so it is
      // subtracted. The rect is stored from its bottom-left corner, hence the height taken off
      // below.
      const glm::vec2 topLeft(left + pen + glyph->offset.x * unitsPerPixel, lineTop - glyph->offset.y * unitsPerPixel);
      out.push_back({{{topLeft.x, topLeft.y - size.y}, size}, glyph->region, false, link});
    });
    // A link left open goes on at the start of the next line.
    if (!openLink.empty()) closeArea(lineEnd);
  }
}

}  // namespace engine
