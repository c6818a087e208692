// An animated GIF from the numbered pictures of a --record run:
//   frames_to_gif [--fps F] [--shrink K] FOLDER OUT.gif
// reads FOLDER/frame_000001.png, frame_000002.png, ... up to the first one missing, shrinks each by
// K in both directions (2 by default, averaging K x K pixels), and plays them at F pictures per
// second (15 by default) on one palette made from all of them. Leading pictures of one flat colour
// (the black of the window before the first scene is drawn) are left out.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/png_file.h"
#include "tools/gif_writer.h"

namespace {

struct Arguments {
  double fps = 15;
  int shrink = 2;
  std::filesystem::path folder;
  std::filesystem::path out;
};

std::optional<Arguments> Read(int argc, char** argv) {
  Arguments arguments;
  std::vector<std::string_view> rest;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if ((argument == "--fps" || argument == "--shrink") && i + 1 < argc) {
      const std::string_view value = argv[++i];
      const char* end = value.data() + value.size();
      if (argument == "--fps") {
        arguments.fps = std::strtod(std::string(value).c_str(), nullptr);
        if (!(arguments.fps > 0 && arguments.fps <= 100)) return std::nullopt;
      } else if (std::from_chars(value.data(), end, arguments.shrink).ptr != end || arguments.shrink < 1) {
        return std::nullopt;
      }
    } else {
      rest.push_back(argument);
    }
  }
  if (rest.size() != 2 || rest[0].starts_with("--") || rest[1].starts_with("--")) return std::nullopt;
  arguments.folder = rest[0];
  arguments.out = rest[1];
  return arguments;
}

std::filesystem::path FrameFile(const std::filesystem::path& folder, int number) {
  char name[32];
  std::snprintf(name, sizeof name, "frame_%06d.png", number);
  return folder / name;
}

// Each pixel the mean of a K x K square; a right or bottom margin narrower than K is dropped.
engine::PixelImage Shrink(const engine::PixelImage& image, int k) {
  if (k == 1) return image;
  engine::PixelImage small{image.width / k, image.height / k, {}};
  small.rgba.resize(static_cast<size_t>(small.width) * small.height * 4);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int dy = 0; dy < k; ++dy) {
          for (int dx = 0; dx < k; ++dx) sum += image.rgba[((static_cast<size_t>(y) * k + dy) * image.width + x * k + dx) * 4 + c];
        }
        small.rgba[(static_cast<size_t>(y) * small.width + x) * 4 + c] = static_cast<std::uint8_t>((sum + k * k / 2) / (k * k));
      }
    }
  }
  return small;
}

bool Blank(const engine::PixelImage& image) {
  for (size_t i = 4; i < image.rgba.size(); ++i) {
    if (image.rgba[i] != image.rgba[i % 4]) return false;
  }
  return true;
}

std::optional<engine::PixelImage> Load(const Arguments& arguments, int number) {
  const std::optional<engine::PixelImage> image = engine::ReadPng(FrameFile(arguments.folder, number));
  if (!image) return std::nullopt;
  return Shrink(*image, arguments.shrink);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Arguments> arguments = Read(argc, argv);
  if (!arguments) {
    std::cerr << "usage: frames_to_gif [--fps F] [--shrink K] FOLDER OUT.gif\n"
                 "  F: pictures per second, above 0 and up to 100 (15); K: a whole shrink factor (2)\n";
    return 2;
  }
  // First pass: the palette, from every picture.
  tools::ColourHistogram histogram;
  int first = 1;  // the first picture kept
  int count = 0;
  int width = 0, height = 0;
  while (const std::optional<engine::PixelImage> image = Load(*arguments, first + count)) {
    if (count == 0 && Blank(*image)) {
      ++first;
      continue;
    }
    if (count == 0) width = image->width, height = image->height;
    if (image->width != width || image->height != height) {
      std::cerr << "frames_to_gif: " << FrameFile(arguments->folder, first + count) << " is not " << width << "x"
                << height << "\n";
      return 1;
    }
    histogram.Add(*image);
    ++count;
  }
  if (count == 0) {
    std::cerr << "frames_to_gif: no picture to show in " << FrameFile(arguments->folder, first) << " and on\n";
    return 1;
  }

  std::ofstream out(arguments->out, std::ios::binary);
  if (!out) {
    std::cerr << "frames_to_gif: cannot write " << arguments->out << "\n";
    return 1;
  }
  tools::GifWriter gif(out, width, height, histogram);
  // Delays on the hundredths' grid from the start, so the whole plays at the asked rate.
  const auto at = [&](int frame) { return static_cast<int>(std::lround(frame * 100.0 / arguments->fps)); };
  for (int i = 0; i < count; ++i) gif.AddFrame(*Load(*arguments, first + i), at(i + 1) - at(i));
  gif.Finish();
  out.close();
  if (!out) {
    std::cerr << "frames_to_gif: cannot write " << arguments->out << "\n";
    return 1;
  }
  std::cout << arguments->out.string() << ": " << count << " pictures of " << width << "x" << height << " ("
            << gif.framesWritten() << " stored), " << std::filesystem::file_size(arguments->out) / 1024 << " KiB\n";
  return 0;
}
