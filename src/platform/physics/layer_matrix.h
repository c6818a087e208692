#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Which of the 32 layers collide with which; all pairs do until told otherwise. Symmetric.
class LayerMatrix {
 public:
  static constexpr int kLayers = 32;

  LayerMatrix() { masks_.fill(~std::uint32_t{0}); }

  // The layer's bit, or none for a number outside 0..31 (such a layer meets nothing).
  static std::uint32_t Bit(int layer) {
    return layer >= 0 && layer < kLayers ? std::uint32_t{1} << layer : 0;
  }

  // The layers that `layer` collides with.
  std::uint32_t MaskOf(int layer) const { return Bit(layer) ? masks_[layer] : 0; }

  void SetIgnored(int layerA, int layerB, bool ignored) {
    if (!Bit(layerA) || !Bit(layerB)) return;
    Set(layerA, Bit(layerB), ignored);
    Set(layerB, Bit(layerA), ignored);
  }

  bool Ignored(int layerA, int layerB) const { return (MaskOf(layerA) & Bit(layerB)) == 0; }

 private:
  void Set(int layer, std::uint32_t other, bool ignored) {
    masks_[layer] = ignored ? masks_[layer] & ~other : masks_[layer] | other;
  }

  std::array<std::uint32_t, kLayers> masks_;
};

}  // namespace engine
