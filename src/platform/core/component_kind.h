#pragma once

#include <cstdint>

namespace engine {

// Component types that the per-frame interface walks look up on every element are found by a
// bit test instead of a dynamic_cast (which compares type names). A tagged type declares
//   static constexpr ComponentKinds kKinds = <its base's kKinds> | <its bit>;
// and specialises kKindOf for itself only, so a subclass (an Image of a Graphic) still carries
// the bit but is looked up by dynamic_cast. The bits live here so that they never collide.
using ComponentKinds = std::uint32_t;

inline constexpr ComponentKinds kCanvasKind = 1u << 0;
inline constexpr ComponentKinds kCanvasGroupKind = 1u << 1;
inline constexpr ComponentKinds kRectTransformKind = 1u << 2;
inline constexpr ComponentKinds kGraphicKind = 1u << 3;
inline constexpr ComponentKinds kWorldLabelKind = 1u << 4;
// Not a type's own tag: set on every component that is also a Poolable, which the pools tell
// of each spawn and give-back.
inline constexpr ComponentKinds kPoolableKind = 1u << 5;
// Bodies look for theirs each time they wake.
inline constexpr ComponentKinds kColliderKind = 1u << 6;

// The bit GetComponent<T> tests for T itself; none for an untagged type.
template <class T>
inline constexpr ComponentKinds kKindOf = 0;

}  // namespace engine
