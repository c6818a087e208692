/*
 * Turns a run of equally sized pictures into a looping GIF with one shared palette. The pictures
 * go through the histogram first, since the writer's constructor cuts the palette from it, maps
 * each bin to a palette index and writes the header. AddFrame then reduces a picture to indices,
 * compares them with what is already shown and holds the changed rectangle back, so that identical
 * pictures after it can still lengthen its delay. The held picture is compressed and written when
 * the next different one arrives, or by Finish, which has to be the last call.
 */
#include "tools/gif_writer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace tools {
namespace {

constexpr int kBins = 1 << 15;
// The palette fills indices 0 to 254 at most, so 255 cannot collide with a colour.
constexpr std::uint8_t kTransparent = GifWriter::kMostColours;
constexpr int kMinCodeSize = 8;
constexpr int kClearCode = 1 << kMinCodeSize;
constexpr int kEndCode = kClearCode + 1;
constexpr int kMostCodes = 1 << 12;

// Keeps the top 5 bits of red, green and blue and ignores alpha: (255, 128, 8) gives 31, 16, 1 and
// so bin 31744 + 512 + 1 = 32257.
int BinOf(const std::uint8_t* p) { return (p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3); }

// Low byte first, as GIF stores its numbers; bits above the 16th are dropped.
void Put16(std::ostream& out, int value) {
  out.put(static_cast<char>(value & 0xff));
  out.put(static_cast<char>((value >> 8) & 0xff));
}

// Codes packed from the lowest bit up, in sub-blocks of at most 255 bytes.
class BitPacker {
 public:
  explicit BitPacker(std::ostream& out) : out_(out) {}
  void Put(int code, int size) {
    // At most 7 bits are left over from the last call, so a 12-bit code makes 19 and fits the 32.
    bits_ |= static_cast<std::uint32_t>(code) << count_;
    count_ += size;
    while (count_ >= 8) {
      Byte(static_cast<std::uint8_t>(bits_ & 0xff));
      bits_ >>= 8;
      count_ -= 8;
    }
  }
  // Pads the last byte with zero bits; the zero length that follows ends the picture's data.
  void Finish() {
    if (count_ > 0) Byte(static_cast<std::uint8_t>(bits_ & 0xff));
    Flush();
    out_.put(0);
  }

 private:
  void Byte(std::uint8_t byte) {
    block_[blockSize_++] = byte;
    if (blockSize_ == 255) Flush();
  }
  void Flush() {
    // An empty block would be written as length 0, which a reader takes for the end of the data.
    if (blockSize_ == 0) return;
    out_.put(static_cast<char>(blockSize_));
    out_.write(reinterpret_cast<const char*>(block_), blockSize_);
    blockSize_ = 0;
  }

  std::ostream& out_;
  std::uint32_t bits_ = 0;
  int count_ = 0;
  std::uint8_t block_[255];
  int blockSize_ = 0;
};

struct Box {
  std::vector<int> bins;
  std::uint64_t count = 0;
  int channel = 0;  // the widest
  int range = 0;
};

}  // namespace

ColourHistogram::ColourHistogram() : bins_(kBins) {}

void ColourHistogram::Add(const engine::PixelImage& image) {
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    const std::uint8_t* p = &image.rgba[i];
    Bin& bin = bins_[BinOf(p)];
    ++bin.count;
    // Sums the full 8-bit values, so a bin's mean is finer than the 5 bits that chose it.
    for (int c = 0; c < 3; ++c) bin.sum[c] += p[c];
  }
}

// Median cut: starts with one box of all used bins and keeps halving the most rewarding box until
// there are `colours` boxes or none can be split. Each box then gives the mean of its pixels.
std::vector<Rgb> ColourHistogram::Palette(int colours) const {
  const auto measure = [&](Box& box) {
    int low[3] = {31, 31, 31}, high[3] = {0, 0, 0};
    box.count = 0;
    for (const int bin : box.bins) {
      box.count += bins_[bin].count;
      for (int c = 0; c < 3; ++c) {
        const int v = (bin >> (10 - 5 * c)) & 31;
        low[c] = std::min(low[c], v);
        high[c] = std::max(high[c], v);
      }
    }
    // Starting below 0 lets a box of a single bin, whose spread is 0, still set its channel and
    // range.
    box.range = -1;
    for (int c = 0; c < 3; ++c) {
      if (high[c] - low[c] > box.range) box.range = high[c] - low[c], box.channel = c;
    }
  };

  std::vector<Box> boxes(1);
  for (int bin = 0; bin < kBins; ++bin) {
    if (bins_[bin].count > 0) boxes[0].bins.push_back(bin);
  }
  if (boxes[0].bins.empty()) return {};
  measure(boxes[0]);
  while (static_cast<int>(boxes.size()) < colours) {
    // The box whose colours spread widest, weighted by how many pixels it covers.
    Box* widest = nullptr;
    double best = 0;
    for (Box& box : boxes) {
      const double weight = static_cast<double>(box.range) * static_cast<double>(box.count);
      if (box.bins.size() > 1 && weight > best) best = weight, widest = &box;
    }
    // Each box is down to one bin, so the palette comes out shorter than asked.
    if (!widest) break;
    const int shift = 10 - 5 * widest->channel;
    std::sort(widest->bins.begin(), widest->bins.end(),
              [shift](int a, int b) { return ((a >> shift) & 31) < ((b >> shift) & 31); });
    // Split where half the pixels lie on each side, keeping at least one bin in each half.
    std::uint64_t seen = 0;
    // With pixel counts 2, 3, 4, 1 (10 in all), cut 1 has seen 2, and cut 2 has seen 5, which is
    // half: the box splits into {2, 3} and {4, 1}.
    size_t cut = 1;
    for (; cut + 1 < widest->bins.size(); ++cut) {
      seen += bins_[widest->bins[cut - 1]].count;
      if (seen * 2 >= widest->count) break;
    }
    Box upper;
    upper.bins.assign(widest->bins.begin() + static_cast<std::ptrdiff_t>(cut), widest->bins.end());
    widest->bins.resize(cut);
    // Both halves are measured before the push_back, which may move the boxes and leave `widest`
    // dangling.
    measure(*widest);
    measure(upper);
    boxes.push_back(std::move(upper));
  }

  std::vector<Rgb> palette;
  for (const Box& box : boxes) {
    std::uint64_t sum[3] = {0, 0, 0};
    for (const int bin : box.bins) {
      for (int c = 0; c < 3; ++c) sum[c] += bins_[bin].sum[c];
    }
    Rgb colour;
    // Rounds to nearest. The count is not 0, as boxes hold only used bins and a split leaves
    // neither half empty.
    for (int c = 0; c < 3; ++c) colour[c] = static_cast<std::uint8_t>((sum[c] + box.count / 2) / box.count);
    palette.push_back(colour);
  }
  return palette;
}

GifWriter::GifWriter(std::ostream& out, int width, int height, const ColourHistogram& histogram)
    : out_(out), width_(width), height_(height), nearest_(kBins), shown_(static_cast<size_t>(width) * height),
      codes_(static_cast<size_t>(kMostCodes) << kMinCodeSize, 0) {
  // The header has 16 bits for each side.
  if (width <= 0 || height <= 0 || width > 65535 || height > 65535) throw std::invalid_argument("bad GIF size");
  std::vector<Rgb> palette = histogram.Palette(kMostColours);
  // An empty histogram still needs one entry for the bins to map to.
  if (palette.empty()) palette.push_back({0, 0, 0});

  // Each bin maps to the palette colour nearest the mean of what it holds (its centre if empty).
  for (int bin = 0; bin < kBins; ++bin) {
    const ColourHistogram::Bin& held = histogram.bins_[bin];
    int colour[3];
    for (int c = 0; c < 3; ++c) {
      // A 5-bit value v stands for 8v to 8v + 7, so its middle is 8v + 4: 0 gives 4, 31 gives 252.
      const int centre = (((bin >> (10 - 5 * c)) & 31) << 3) | 4;
      colour[c] = held.count ? static_cast<int>((held.sum[c] + held.count / 2) / held.count) : centre;
    }
    int best = std::numeric_limits<int>::max();
    for (size_t i = 0; i < palette.size(); ++i) {
      int distance = 0;
      for (int c = 0; c < 3; ++c) distance += (colour[c] - palette[i][c]) * (colour[c] - palette[i][c]);
      if (distance < best) best = distance, nearest_[bin] = static_cast<std::uint8_t>(i);
    }
  }

  out_.write("GIF89a", 6);
  Put16(out_, width);
  Put16(out_, height);
  out_.put(static_cast<char>(0xF7));  // a global table of 256 colours, 8 bits a channel
  out_.put(0);                        // background index
  out_.put(0);                        // square pixels
  // The header promises 256 entries, so the unused ones, the transparent index among them, are
  // filled with black.
  for (int i = 0; i < 256; ++i) {
    const Rgb colour = i < static_cast<int>(palette.size()) ? palette[static_cast<size_t>(i)] : Rgb{0, 0, 0};
    out_.write(reinterpret_cast<const char*>(colour.data()), 3);
  }
  // Loop for ever.
  out_.write("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
}

// Pictures are compared by palette index, so colours that fall on the same entry count as
// unchanged. The first picture counts as changed throughout and is stored whole.
void GifWriter::AddFrame(const engine::PixelImage& image, int delayCentiseconds) {
  if (image.width != width_ || image.height != height_) throw std::invalid_argument("picture of another size");
  Rect changed{width_, height_, 0, 0};
  int right = -1, bottom = -1;
  std::vector<std::uint8_t> indices(shown_.size());
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const size_t at = static_cast<size_t>(y) * width_ + x;
      indices[at] = nearest_[BinOf(&image.rgba[at * 4])];
      if (!first_ && indices[at] == shown_[at]) continue;
      changed.x = std::min(changed.x, x);
      changed.y = std::min(changed.y, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  }
  // Nothing changed, which cannot happen on the first picture, so there is a held one to take the
  // extra delay.
  if (right < 0) {
    pendingDelay_ += delayCentiseconds;
    return;
  }
  // Has to run before the held rectangle, its pixels and its delay are replaced below.
  WritePending();
  // Both edges are inclusive: columns 3 to 5 make a width of 3.
  changed.width = right - changed.x + 1;
  changed.height = bottom - changed.y + 1;
  pending_.clear();
  for (int y = changed.y; y <= bottom; ++y) {
    for (int x = changed.x; x <= right; ++x) {
      const size_t at = static_cast<size_t>(y) * width_ + x;
      pending_.push_back(!first_ && indices[at] == shown_[at] ? kTransparent : indices[at]);
    }
  }
  pendingRect_ = changed;
  pendingDelay_ = delayCentiseconds;
  havePending_ = true;
  first_ = false;
  shown_ = std::move(indices);
}

void GifWriter::Finish() {
  WritePending();
  out_.put(0x3B);
}

void GifWriter::WritePending() {
  if (!havePending_) return;
  havePending_ = false;
  // Graphic control: leave the picture in place for the next, transparent index, delay.
  const int delay = std::min(pendingDelay_, 65535);
  out_.write("\x21\xF9\x04", 3);
  out_.put(static_cast<char>(1 << 2 | 1));
  Put16(out_, delay);
  out_.put(static_cast<char>(kTransparent));
  out_.put(0);
  out_.put(0x2C);
  Put16(out_, pendingRect_.x);
  Put16(out_, pendingRect_.y);
  Put16(out_, pendingRect_.width);
  Put16(out_, pendingRect_.height);
  out_.put(0);  // no local table, not interlaced
  WriteLzw(pending_);
  ++framesWritten_;
}

// Emits the longest runs already in the dictionary and adds each run plus its next index as a new
// code. Indices 7, 7, 7 give clear, 7, 258, end, where 258 was made for the pair (7, 7). Needs at
// least one index, which a changed rectangle has.
void GifWriter::WriteLzw(const std::vector<std::uint8_t>& indices) {
  out_.put(kMinCodeSize);
  BitPacker packer(out_);
  int codeSize = kMinCodeSize + 1;
  int nextCode = kEndCode + 1;
  const auto reset = [&] {
    // Clears only the slots in use, at most 3838, instead of the table's million or so.
    for (const std::uint32_t slot : usedSlots_) codes_[slot] = 0;
    usedSlots_.clear();
    codeSize = kMinCodeSize + 1;
    nextCode = kEndCode + 1;
  };
  packer.Put(kClearCode, codeSize);
  int prefix = indices.front();
  for (size_t i = 1; i < indices.size(); ++i) {
    const std::uint32_t slot = static_cast<std::uint32_t>(prefix) << kMinCodeSize | indices[i];
    // 0 can mean "none" because new codes start at 258.
    if (codes_[slot] != 0) {
      prefix = codes_[slot];
      continue;
    }
    packer.Put(prefix, codeSize);
    // Widths grow with the codes: adding 511 leaves 9 bits, adding 512 moves to 10.
    if (nextCode < kMostCodes) {
      codes_[slot] = static_cast<std::uint16_t>(nextCode++);
      usedSlots_.push_back(slot);
      // The reader widens its codes one entry later than this writer adds them.
      if (nextCode > (1 << codeSize) && codeSize < 12) ++codeSize;
    } else {
      // The dictionary is full at 4096 codes. The clear code still goes out at the old width; only
      // then do both sides start over at 9 bits.
      packer.Put(kClearCode, codeSize);
      reset();
    }
    // The index that broke the run is not in the code just written, so it begins the next run.
    prefix = indices[i];
  }
  packer.Put(prefix, codeSize);
  // Reading that last code fills the reader's table up to the next width.
  if (nextCode == (1 << codeSize) && codeSize < 12) ++codeSize;
  packer.Put(kEndCode, codeSize);
  packer.Finish();
  // Leaves the dictionary empty for the next picture.
  reset();
}

}  // namespace tools
