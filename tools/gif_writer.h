#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

#include "platform/render/pixel_image.h"

namespace tools {

using Rgb = std::array<std::uint8_t, 3>;

// How often each colour occurs over a run of pictures, in bins of 5 bits a channel that keep the
// mean of the colours they hold; the source of a GIF's one palette.
class ColourHistogram {
 public:
  ColourHistogram();
  void Add(const engine::PixelImage& image);
  // At most `colours` colours by median cut; a run with no more bins than that keeps every mean.
  std::vector<Rgb> Palette(int colours) const;

 private:
  friend class GifWriter;
  struct Bin {
    std::uint64_t count = 0;
    std::uint64_t sum[3] = {0, 0, 0};
  };
  std::vector<Bin> bins_;
};

// An endlessly looping GIF89a with one palette of at most 255 colours and no dithering (flat
// shading stays flat and packs well). After the first picture only the rectangle that changed is
// stored, its unchanged pixels transparent; a picture identical to the last lengthens its delay.
class GifWriter {
 public:
  static constexpr int kMostColours = 255;  // the last index is the transparent one

  GifWriter(std::ostream& out, int width, int height, const ColourHistogram& histogram);
  // Every picture has the writer's size; the delay is in hundredths of a second.
  void AddFrame(const engine::PixelImage& image, int delayCentiseconds);
  // Writes the last picture and the trailer. Nothing may be added after.
  void Finish();
  int framesWritten() const { return framesWritten_; }

 private:
  struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
  };
  void WritePending();
  void WriteLzw(const std::vector<std::uint8_t>& indices);

  std::ostream& out_;
  int width_, height_;
  std::vector<std::uint8_t> nearest_;  // palette index of each histogram bin
  std::vector<std::uint8_t> shown_;    // what the GIF shows after the pictures so far
  std::vector<std::uint8_t> pending_;  // the rectangle of the last picture, not written yet
  Rect pendingRect_;
  int pendingDelay_ = 0;
  bool havePending_ = false;
  bool first_ = true;
  int framesWritten_ = 0;
  // The LZW dictionary: the code for (prefix code, next index), or 0 for none.
  std::vector<std::uint16_t> codes_;
  std::vector<std::uint32_t> usedSlots_;
};

}  // namespace tools
