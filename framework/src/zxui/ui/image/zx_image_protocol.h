#pragma once

#include <cstdint>

// What the image views and the platform's image widget agree on.
namespace zxui {

inline constexpr char kImageViewKind[] = "system.image";
inline constexpr char kDrawableProperty[] = "drawable";
inline constexpr char kAntiAliasProperty[] = "anti_alias";

// The "event_type" of the `ViewEvent::kImageAnimation` whose "state" is an `AnimatedImageState`.
inline constexpr int32_t kImageAnimationStateChanged = 0;

}  // namespace zxui
