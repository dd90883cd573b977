#pragma once

#include <cstdint>

namespace zxui {

struct Insets;
class WindowInsets;

namespace internal {

// The bits of the inset types, for `WindowInsets::InsetsType` and `WindowInsets::Type`. They stand
// apart so that the builders can name them without the whole value type.
inline constexpr uint32_t kStatusBarsInsets = 1 << 0;
inline constexpr uint32_t kNavigationBarsInsets = 1 << 1;
inline constexpr uint32_t kCaptionBarInsets = 1 << 2;
inline constexpr uint32_t kImeInsets = 1 << 3;
inline constexpr uint32_t kSystemGesturesInsets = 1 << 4;
inline constexpr uint32_t kMandatorySystemGesturesInsets = 1 << 5;
inline constexpr uint32_t kTappableElementInsets = 1 << 6;
inline constexpr uint32_t kDisplayCutoutInsets = 1 << 7;

inline constexpr uint32_t kSystemBarsInsets =
    kStatusBarsInsets | kNavigationBarsInsets | kCaptionBarInsets;
inline constexpr uint32_t kSafeDrawingInsets =
    kSystemBarsInsets | kImeInsets | kDisplayCutoutInsets;
inline constexpr uint32_t kSafeGesturesInsets =
    kSystemGesturesInsets | kMandatorySystemGesturesInsets | kTappableElementInsets;
inline constexpr uint32_t kSafeContentInsets = kSafeDrawingInsets | kSafeGesturesInsets;

}  // namespace internal

}  // namespace zxui
