// Draws the shop's pictures from the skins themselves: for each skin of AllShopItems, a level-0
// soldier wearing it (on the bone the game puts it on) is rendered by the game's renderer, and
// one PNG per Icon name is written to <data>/icons. Run under a display (xvfb-run); the PNGs are
// checked in, so the game and its tests never need one.
//
// Transparency comes from two renders of the same frame, over black and over white: where the
// soldier covers a pixel both agree, where it does not they differ by the full range, and a
// partly covered edge pixel lies in between in proportion.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/looks/skin_models.h"
#include "content/looks/unit_models.h"
#include "foundation/assets_configuration.h"
#include "platform/core/application.h"
#include "platform/core/world.h"
#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/png_file.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/storage/data_folder.h"

namespace {

namespace fs = std::filesystem;

// Rendered large and framed afterwards, so every skin fills its picture without being clipped.
constexpr int kRenderPixels = 768;
constexpr int kIconPixels = 192;
// Share of the picture left clear around the figure on its longer side.
constexpr float kMargin = 0.06f;
// Frames the idle clip plays before the picture: the same pose for every skin.
constexpr int kSettleFrames = 30;

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
};

// RGBA with straight alpha from the pair of renders.
engine::PixelImage Unmix(const engine::PixelImage& overBlack, const engine::PixelImage& overWhite) {
  engine::PixelImage out{overBlack.width, overBlack.height, std::vector<std::uint8_t>(overBlack.rgba.size())};
  for (size_t i = 0; i < out.rgba.size(); i += 4) {
    int spread = 0;
    for (size_t c = 0; c < 3; ++c) spread += overWhite.rgba[i + c] - overBlack.rgba[i + c];
    const float alpha = std::clamp(1.0f - static_cast<float>(spread) / (3 * 255.0f), 0.0f, 1.0f);
    for (size_t c = 0; c < 3; ++c) {
      const float straight = alpha > 0 ? overBlack.rgba[i + c] / alpha : 0;
      out.rgba[i + c] = static_cast<std::uint8_t>(std::clamp(std::lround(straight), 0L, 255L));
    }
    out.rgba[i + 3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
  }
  return out;
}

std::optional<Rect> Covered(const engine::PixelImage& image) {
  Rect box{image.width, image.height, 0, 0};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.Pixel(x, y).a < 8) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    }
  }
  if (box.right <= box.left) return std::nullopt;
  return box;
}

// The square around the covered box, with the margin, averaged down to size x size
// (alpha-weighted, so the clear surroundings do not darken the edges).
engine::PixelImage Frame(const engine::PixelImage& image, const Rect& box, int size) {
  const float side = static_cast<float>(std::max(box.right - box.left, box.bottom - box.top)) / (1 - 2 * kMargin);
  const float left = (box.left + box.right) / 2.0f - side / 2;
  const float top = (box.top + box.bottom) / 2.0f - side / 2;
  const float step = side / static_cast<float>(size);
  constexpr int kSamples = 6;  // per axis, per output pixel
  engine::PixelImage out{size, size, std::vector<std::uint8_t>(static_cast<size_t>(size) * size * 4)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float rgb[3] = {0, 0, 0};
      float alpha = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const int px = static_cast<int>(left + (x + (sx + 0.5f) / kSamples) * step);
          const int py = static_cast<int>(top + (y + (sy + 0.5f) / kSamples) * step);
          if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
          const glm::u8vec4 p = image.Pixel(px, py);
          const float a = p.a / 255.0f;
          for (int c = 0; c < 3; ++c) rgb[c] += p[c] * a;
          alpha += a;
        }
      }
      std::uint8_t* target = &out.rgba[(static_cast<size_t>(y) * size + x) * 4];
      for (int c = 0; c < 3; ++c) target[c] = static_cast<std::uint8_t>(alpha > 0 ? std::lround(rgb[c] / alpha) : 0);
      target[3] = static_cast<std::uint8_t>(std::lround(alpha / (kSamples * kSamples) * 255));
    }
  }
  return out;
}

// Clear pixels take the colour of their covered neighbours, a few pixels out: the atlas is
// sampled with filtering in straight alpha, so clear black next to the figure would darken its
// outline wherever the picture is scaled.
void BleedColour(engine::PixelImage& image, int passes) {
  const auto index = [&](int x, int y) { return static_cast<size_t>(y) * image.width + x; };
  std::vector<bool> coloured(static_cast<size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) coloured[index(x, y)] = image.Pixel(x, y).a > 0;
  }
  for (int pass = 0; pass < passes; ++pass) {
    const engine::PixelImage source = image;
    const std::vector<bool> before = coloured;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (before[index(x, y)]) continue;
        int sum[3] = {0, 0, 0};
        int count = 0;
        for (int ny = std::max(0, y - 1); ny <= std::min(image.height - 1, y + 1); ++ny) {
          for (int nx = std::max(0, x - 1); nx <= std::min(image.width - 1, x + 1); ++nx) {
            if (!before[index(nx, ny)]) continue;
            for (int c = 0; c < 3; ++c) sum[c] += source.Pixel(nx, ny)[c];
            ++count;
          }
        }
        if (count == 0) continue;
        for (int c = 0; c < 3; ++c) image.rgba[index(x, y) * 4 + c] = static_cast<std::uint8_t>(sum[c] / count);
        coloured[index(x, y)] = true;
      }
    }
  }
}

engine::PixelImage Capture(engine::World& world, engine::Window& window, engine::Renderer& renderer) {
  world.Step(0);
  window.Present();
  std::optional<engine::PixelImage> shot = renderer.CaptureWindow();
  if (!shot) throw std::runtime_error("The renderer gave no picture");
  return std::move(*shot);
}

// A level-0 soldier wearing the skin, seen a little from above and from his right: from the front
// for what he wears, more from the side for what he holds, which hangs along his right leg.
engine::PixelImage RenderSkin(engine::Window& window, const tt::ShopItemSO& item) {
  engine::World world;
  engine::Renderer& renderer = world.system<engine::Renderer>();
  renderer.AttachWindow(window);
  engine::GameObject& soldier = world.CreateGameObject("Soldier");
  const tt::StickmanRig rig = tt::BuildSoldierModel(soldier, 0);
  engine::Transform* bone = item.SkinType == tt::SkinType::Hat     ? rig.head
                            : item.SkinType == tt::SkinType::Shirt ? rig.chest
                                                                   : rig.hand;
  if (item.SkinType != tt::SkinType::None) {
    engine::GameObject& worn = world.CreateGameObject(item.SkinTemplate, bone);
    tt::BuildSkinModel(worn, item.SkinTemplate);
    std::vector<engine::MeshRenderer*> parts;
    worn.GetComponentsInChildren(parts, true);
    for (engine::MeshRenderer* part : parts) rig.animator->Attach(*part, *bone);
  }

  engine::GameObject& eye = world.CreateGameObject("Camera");
  eye.SetTag(engine::Camera::kMainCameraTag);
  // Framed for the 0.5-unit rig, at the size the figure is drawn.
  const float size = tt::SoldierLook(0).scale;
  const glm::vec3 target(0, 0.3f * size, 0);
  const glm::vec3 side =
      item.SkinType == tt::SkinType::InHand ? glm::vec3(-1.0f, 0.3f, 0.45f) : glm::vec3(-0.45f, 0.3f, 1.0f);
  const glm::vec3 from = target + 2.6f * size * glm::normalize(side);
  eye.transform().SetPositionAndRotation(from, engine::LookRotation(target - from));
  engine::Camera& camera = eye.AddComponent<engine::Camera>();
  camera.fieldOfView = 22;
  for (int frame = 0; frame < kSettleFrames; ++frame) world.Step(1.0f / 60);

  camera.backgroundColor = {0, 0, 0, 1};
  const engine::PixelImage overBlack = Capture(world, window, renderer);
  camera.backgroundColor = {1, 1, 1, 1};
  const engine::PixelImage overWhite = Capture(world, window, renderer);
  const engine::PixelImage unmixed = Unmix(overBlack, overWhite);
  std::optional<Rect> box = Covered(unmixed);
  if (!box) throw std::runtime_error("Nothing was drawn for " + item.Icon);
  // A hat is small on the whole figure: the picture ends at his knees, so it reads at a glance.
  if (item.SkinType == tt::SkinType::Hat) box->bottom = box->top + (box->bottom - box->top) * 7 / 10;
  engine::PixelImage icon = Frame(unmixed, *box, kIconPixels);
  BleedColour(icon, 3);
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: render_skin_icons DATA_DIR   (writes DATA_DIR/icons/<Icon>.png; needs a display)\n";
    return 2;
  }
  try {
    const fs::path data = argv[1];
    engine::World world;
    const fs::path scratch = fs::temp_directory_path() / "render_skin_icons";
    engine::Application app(world, engine::DataFolder(scratch), data);
    engine::Window window(
        engine::WindowSettings{.title = "Skin icons", .size = {kRenderPixels, kRenderPixels}, .vsync = false});
    fs::create_directories(data / "icons");
    for (const tt::ShopItemSO& item : tt::AssetsConfiguration::instance().AllShopItems) {
      const fs::path file = data / "icons" / (item.Icon + ".png");
      engine::WritePng(file, RenderSkin(window, item));
      std::cout << file.string() << '\n';
    }
    fs::remove_all(scratch);
  } catch (const std::exception& error) {
    std::cerr << "render_skin_icons: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
