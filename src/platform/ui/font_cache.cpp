/*
 * Rasterises glyphs with SDL_ttf into the shared atlas, at most once per character and pixel size.
 * GetGlyph looks in the glyph map first; on a miss it gets the size's open font and has Render
 * copy the inked pixels into an atlas region. Metrics and Kerning ask the same open font directly
 * and keep nothing themselves. Failures are remembered in flags, so text is simply not drawn and
 * the log is not flooded.
 */
#include "platform/ui/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/log/log.h"

namespace engine {

// The atlas is held by reference and must outlive the cache. The fonts in the map are owned here
// and closed by FontCache's destructor.
struct FontCache::Impl {
  Impl(UiAtlasBuilder& a, std::string p) : atlas(a), path(std::move(p)) {}

  UiAtlasBuilder& atlas;
  std::string path;
  bool ttfReady = false;
  bool openFailed = false;
  bool atlasFull = false;
  std::unordered_map<int, TTF_Font*> fonts;  // by pixel size
  std::unordered_map<std::uint64_t, Glyph> glyphs;
  // Pixel buffer reused from glyph to glyph, so its storage is not allocated anew each time.
  std::vector<std::uint8_t> scratch;

  TTF_Font* Font(int pixelSize);
  Glyph Render(TTF_Font* font, char32_t character);
};

// Opens a size on first use and keeps it open. After one failed open it returns null at once for
// every request, so neither the open nor its error is repeated.
TTF_Font* FontCache::Impl::Font(int pixelSize) {
  if (!ttfReady || openFailed) return nullptr;
  if (auto found = fonts.find(pixelSize); found != fonts.end()) return found->second;
  // At SDL_ttf's 72 dpi a point is a pixel.
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) {
    openFailed = true;
    log::Error("Font " + path + " cannot be opened, text is not drawn: " + TTF_GetError());
    return nullptr;
  }
  fonts.emplace(pixelSize, font);
  return font;
}

// SDL_ttf renders a glyph on a surface one line tall whose top is the line's top and whose
// left is the pen, moved left by any overhang; only its inked pixels go into the atlas.
Glyph FontCache::Impl::Render(TTF_Font* font, char32_t character) {
  Glyph glyph;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  // A glyph without metrics stays blank with no advance; the failures further down keep the
  // advance, so the following text is still spaced correctly.
  if (TTF_GlyphMetrics32(font, character, &minX, &maxX, &minY, &maxY, &advance) != 0) return glyph;
  glyph.advance = static_cast<float>(advance);

  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, character, SDL_Color{255, 255, 255, 255});
  if (!rendered) return glyph;
  // Converting to ARGB8888 fixes the layout, so alpha can be read as the top byte of each 32-bit
  // pixel.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return glyph;

  SDL_LockSurface(surface);
  const auto alphaAt = [surface](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
  };
  // The bounds start inside out. If no pixel has any alpha, right stays -1, below left, and no
  // atlas space is taken, as for a space.
  int left = surface->w, right = -1, top = surface->h, bottom = -1;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right >= left) {
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    if (const std::optional<AtlasRect> region = atlas.Allocate(width, height)) {
      // Every byte starts at 255 and only the fourth of each pixel is overwritten, giving white
      // ink whose coverage is in the alpha.
      scratch.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          scratch[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 + 3] =
              alphaAt(left + x, top + y);
        }
      }
      atlas.Write(*region, scratch.data());
      glyph.region = *region;
      // With minX -2 the surface begins 2 pixels left of the pen, so ink in column 0 gets offset
      // -2. A positive minX is already part of left.
      glyph.offset = {static_cast<float>(std::min(0, minX) + left), static_cast<float>(top)};
    } else if (!atlasFull) {
      atlasFull = true;
      log::Warning("The interface atlas is full; new glyphs are not drawn");
    }
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return glyph;
}

FontCache::FontCache(UiAtlasBuilder& atlas, std::string path)
    : impl_(std::make_unique<Impl>(atlas, std::move(path))) {
  // TTF_Init counts its callers, so every cache can pair it with its own TTF_Quit.
  impl_->ttfReady = TTF_Init() == 0;
  if (!impl_->ttfReady) log::Error(std::string("SDL_ttf cannot start, text is not drawn: ") + TTF_GetError());
}

// Fonts are closed before TTF_Quit, while the library is still running.
FontCache::~FontCache() {
  for (auto& [size, font] : impl_->fonts) TTF_CloseFont(font);
  if (impl_->ttfReady) TTF_Quit();
}

// Blank results are stored too, so a glyph that failed is not tried again. The reference stays
// valid as the map grows, since unordered_map does not move its elements.
const Glyph& FontCache::GetGlyph(char32_t character, int pixelSize) {
  // Size in the high 32 bits, character in the low: size 16 and 'A' (0x41) give 0x1000000041.
  const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | character;
  if (auto found = impl_->glyphs.find(key); found != impl_->glyphs.end()) return found->second;
  TTF_Font* font = impl_->Font(pixelSize);
  return impl_->glyphs.emplace(key, font ? impl_->Render(font, character) : Glyph{}).first->second;
}

// All zeros when the font cannot be used, so callers must cope with a line height of 0.
FontMetrics FontCache::Metrics(int pixelSize) {
  TTF_Font* font = impl_->Font(pixelSize);
  if (!font) return {};
  return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(TTF_FontLineSkip(font))};
}

float FontCache::Kerning(char32_t previous, char32_t next, int pixelSize) {
  TTF_Font* font = impl_->Font(pixelSize);
  if (!font) return 0;
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, previous, next));
}

}  // namespace engine
