/*
 * Checks the GIF writer by a round trip: pictures go through the colour histogram and the writer
 * into a string, and a small decoder reads them back for comparison. Decode walks the blocks, has
 * Lzw unpack each picture's data, and paints the result onto one running canvas that every frame
 * gets a copy of. It throws on a stream it cannot follow, which fails the test. The histogram has
 * to hold the colours of all pictures before the writer is built from it.
 */
#include "tools/gif_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools {
namespace {

// A plain GIF reader: each stored picture composed onto the canvas, as a viewer shows it.
struct Shown {
  // The whole picture as it looks after this frame, while x, y, width and height give the part
  // that was stored.
  engine::PixelImage canvas;
  int delay = 0;
  int x = 0, y = 0, width = 0, height = 0;
};

struct Decoded {
  int width = 0, height = 0;
  bool loops = false;
  std::vector<Shown> frames;
};

std::vector<std::uint8_t> Lzw(const std::vector<std::uint8_t>& data, int minCodeSize) {
  // For 8 bits the colours are codes 0 to 255, clear is 256, end is 257, and codes start out 9
  // bits wide.
  const int clear = 1 << minCodeSize, end = clear + 1;
  size_t bytePos = 0;
  std::uint32_t bits = 0;
  int count = 0, codeSize = minCodeSize + 1;
  const auto read = [&]() -> int {
    while (count < codeSize) {
      if (bytePos >= data.size()) throw std::runtime_error("data ends before the end code");
      // Codes are packed from the lowest bit up, so a new byte goes above the bits still unread.
      // At most 11 bits are left when one is added, so 32 bits are ample.
      bits |= static_cast<std::uint32_t>(data[bytePos++]) << count;
      count += 8;
    }
    const int code = static_cast<int>(bits & ((1u << codeSize) - 1));
    bits >>= codeSize;
    count -= codeSize;
    return code;
  };
  std::vector<std::vector<std::uint8_t>> table;
  std::vector<std::uint8_t> out;
  int previous = -1;
  for (;;) {
    const int code = read();
    if (code == clear) {
      // The rows of the clear and end codes stay empty and only hold their places, so that the
      // first added string gets code end + 1.
      table.assign(static_cast<size_t>(end) + 1, {});
      for (int i = 0; i < clear; ++i) table[static_cast<size_t>(i)] = {static_cast<std::uint8_t>(i)};
      codeSize = minCodeSize + 1;
      // The first code after a clear has no string before it to extend, so it adds nothing to the
      // table.
      previous = -1;
      continue;
    }
    if (code == end) return out;
    if (table.empty()) throw std::runtime_error("no clear code first");
    std::vector<std::uint8_t> entry;
    if (code < static_cast<int>(table.size()) && (code < clear || code > end)) {
      entry = table[static_cast<size_t>(code)];
    } else if (code == static_cast<int>(table.size()) && previous >= 0) {
      // The code is the one about to be added: the coder used a string it had only just made. That
      // string must be the previous one plus its own first byte, so after {5} it is {5, 5}.
      entry = table[static_cast<size_t>(previous)];
      entry.push_back(entry.front());
    } else {
      throw std::runtime_error("code " + std::to_string(code) + " not in a table of " + std::to_string(table.size()));
    }
    out.insert(out.end(), entry.begin(), entry.end());
    // Each code adds the previous string plus the first byte of the current one. A full table of
    // 4096 stays as it is until the next clear code.
    if (previous >= 0 && table.size() < 4096) {
      std::vector<std::uint8_t> added = table[static_cast<size_t>(previous)];
      added.push_back(entry.front());
      table.push_back(added);
      // The width grows as soon as the table is as large as the codes can count: with 512 entries
      // the next code is read with 10 bits. It stops at 12.
      if (table.size() == (1u << codeSize) && codeSize < 12) ++codeSize;
    }
    previous = code;
  }
}

Decoded Decode(const std::string& gif) {
  // at() throws beyond the end, so a file cut short is an error and not a read outside the string.
  const auto byte = [&](size_t at) { return static_cast<std::uint8_t>(gif.at(at)); };
  // Two bytes, the low one first.
  const auto word = [&](size_t at) { return byte(at) | byte(at + 1) << 8; };
  if (gif.substr(0, 6) != "GIF89a") throw std::runtime_error("no GIF89a header");
  Decoded decoded;
  decoded.width = word(6);
  decoded.height = word(8);
  // The highest bit says that a global table follows, and the lowest three, here 7, give its size
  // as 2 to the power of 7 + 1, or 256.
  if (byte(10) != 0xF7) throw std::runtime_error("no global table of 256 colours");
  // The table follows the 6 bytes of the header and the 7 of the screen description, and takes 256
  // times 3 bytes.
  const size_t palette = 13;
  size_t at = palette + 768;
  engine::PixelImage canvas{decoded.width, decoded.height, std::vector<std::uint8_t>(decoded.width * decoded.height * 4u, 0)};
  int delay = 0, transparent = -1;
  for (;;) {
    const std::uint8_t kind = byte(at++);
    if (kind == 0x3B) return decoded;
    if (kind == 0x21) {
      const std::uint8_t label = byte(at++);
      // `at` is on the length byte of the name. After the 11 letters come a length and an id byte,
      // then the loop count at 14, where 0 means without end.
      if (label == 0xFF && gif.substr(at + 1, 11) == "NETSCAPE2.0") decoded.loops = word(at + 14) == 0;
      if (label == 0xF9) {
        // `at` is on the length byte: the flags follow it, then the delay in two bytes, then the
        // transparent index, which counts only when the lowest flag bit is set.
        delay = word(at + 2);
        transparent = (byte(at + 1) & 1) ? byte(at + 4) : -1;
      }
      while (byte(at) != 0) at += byte(at) + 1u;
      ++at;
      continue;
    }
    if (kind != 0x2C) throw std::runtime_error("unknown block " + std::to_string(kind));
    Shown shown{{}, delay, word(at), word(at + 2), word(at + 4), word(at + 6)};
    // Eight bytes of place and size and one of flags, which is stepped over: colours are looked up
    // in the global table.
    at += 9;
    const int minCodeSize = byte(at++);
    std::vector<std::uint8_t> data;
    // The data comes in pieces of at most 255 bytes. They are joined first, because a code may run
    // across the border of two.
    while (byte(at) != 0) {
      data.insert(data.end(), gif.begin() + static_cast<std::ptrdiff_t>(at + 1),
                  gif.begin() + static_cast<std::ptrdiff_t>(at + 1 + byte(at)));
      at += byte(at) + 1u;
    }
    ++at;
    const std::vector<std::uint8_t> indices = Lzw(data, minCodeSize);
    if (indices.size() != static_cast<size_t>(shown.width) * shown.height) throw std::runtime_error("wrong pixel count");
    for (int y = 0; y < shown.height; ++y) {
      for (int x = 0; x < shown.width; ++x) {
        const int index = indices[static_cast<size_t>(y) * shown.width + x];
        // A transparent pixel keeps what the earlier frames left on the canvas.
        if (index == transparent) continue;
        std::uint8_t* p = &canvas.rgba[((static_cast<size_t>(shown.y) + y) * decoded.width + shown.x + x) * 4];
        for (int c = 0; c < 3; ++c) p[c] = byte(palette + index * 3u + c);
        p[3] = 255;
      }
    }
    shown.canvas = canvas;
    decoded.frames.push_back(shown);
  }
}

engine::PixelImage Filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  engine::PixelImage image{width, height, {}};
  for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, 255});
  return image;
}

// Leaves alpha alone and checks no bounds: the rectangle must lie inside the image.
void Paint(engine::PixelImage& image, int x0, int y0, int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      std::uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
      p[0] = r, p[1] = g, p[2] = b;
    }
  }
}

// 200 colours scattered at random: enough different runs to fill the coder's table of 4096
// several times over, so its code widths and restarts are exercised.
engine::PixelImage Noise(int width, int height) {
  // A fixed seed, so every run codes the same picture.
  std::mt19937 random(7);
  engine::PixelImage image = Filled(width, height, 0, 0, 0);
  for (int i = 0; i < width * height; ++i) {
    const unsigned colour = random() % 200;
    // Splits the number into 8 reds, 5 greens and 5 blues, so that each of the 200 gives a
    // different colour: 199 becomes 224, 192, 160.
    image.rgba[i * 4u] = static_cast<std::uint8_t>((colour % 8) * 32);
    image.rgba[i * 4u + 1] = static_cast<std::uint8_t>((colour / 8 % 5) * 48);
    image.rgba[i * 4u + 2] = static_cast<std::uint8_t>((colour / 40) * 40);
  }
  return image;
}

::testing::AssertionResult SameColours(const engine::PixelImage& shown, const engine::PixelImage& wanted) {
  for (int y = 0; y < wanted.height; ++y) {
    for (int x = 0; x < wanted.width; ++x) {
      const glm::u8vec4 a = shown.Pixel(x, y), b = wanted.Pixel(x, y);
      // Alpha is not compared, and the first pixel that differs ends the search.
      if (a.r != b.r || a.g != b.g || a.b != b.b) return ::testing::AssertionFailure() << "pixel " << x << ", " << y;
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(GifWriter, AViewerShowsEveryPictureWithItsDelayAndOnlyChangesAreStored) {
  constexpr int kW = 120, kH = 90;
  std::vector<engine::PixelImage> pictures;
  pictures.push_back(Noise(kW, kH));
  pictures.push_back(pictures.back());
  Paint(pictures.back(), 10, 20, 30, 15, 255, 255, 255);
  pictures.push_back(pictures.back());  // unchanged: its time goes to the one before
  pictures.push_back(Filled(kW, kH, 0, 48, 200));
  const int delays[] = {7, 6, 7, 6};

  ColourHistogram histogram;
  for (const engine::PixelImage& picture : pictures) histogram.Add(picture);
  std::ostringstream out;
  GifWriter writer(out, kW, kH, histogram);
  for (size_t i = 0; i < pictures.size(); ++i) writer.AddFrame(pictures[i], delays[i]);
  writer.Finish();

  const Decoded gif = Decode(out.str());
  EXPECT_EQ(gif.width, kW);
  EXPECT_EQ(gif.height, kH);
  EXPECT_TRUE(gif.loops);
  ASSERT_EQ(gif.frames.size(), 3u);
  EXPECT_EQ(writer.framesWritten(), 3);
  // The colours can match exactly because there are at most 202: 200 in the noise, white and the
  // last fill.
  EXPECT_TRUE(SameColours(gif.frames[0].canvas, pictures[0]));
  EXPECT_TRUE(SameColours(gif.frames[1].canvas, pictures[1]));
  // The third picture has no frame of its own, so the third frame is the fourth picture.
  EXPECT_TRUE(SameColours(gif.frames[2].canvas, pictures[3]));
  EXPECT_EQ(gif.frames[0].delay, 7);
  EXPECT_EQ(gif.frames[1].delay, 6 + 7);
  EXPECT_EQ(gif.frames[2].delay, 6);
  const Shown& patch = gif.frames[1];
  // No noise pixel is white, so every painted pixel changed and the stored part is exactly the
  // painted rectangle.
  EXPECT_EQ((std::vector<int>{patch.x, patch.y, patch.width, patch.height}), (std::vector<int>{10, 20, 30, 15}));
}

TEST(GifWriter, ManyColoursShareThePaletteWithSmallErrors) {
  // 64 x 64 x 4 shades: far more colours than one palette holds.
  engine::PixelImage gradient = Filled(256, 64, 0, 0, 0);
  for (int y = 0; y < 64; ++y) {
    // Red rises with x and green with y, so all 16384 pixels have different colours.
    for (int x = 0; x < 256; ++x) Paint(gradient, x, y, 1, 1, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y * 4), static_cast<std::uint8_t>(x / 64 * 80));
  }
  ColourHistogram histogram;
  histogram.Add(gradient);
  EXPECT_EQ(histogram.Palette(GifWriter::kMostColours).size(), 255u);
  std::ostringstream out;
  GifWriter writer(out, 256, 64, histogram);
  writer.AddFrame(gradient, 10);
  writer.Finish();

  const Decoded gif = Decode(out.str());
  ASSERT_EQ(gif.frames.size(), 1u);
  // The largest error of a single channel at any pixel, not a sum over the three.
  int worst = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 256; ++x) {
      const glm::ivec4 a(gif.frames[0].canvas.Pixel(x, y)), b(gradient.Pixel(x, y));
      worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
  }
  EXPECT_LE(worst, 24);
}

}  // namespace
}  // namespace tools
