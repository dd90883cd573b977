#pragma once

#include <cstdint>

#include "base/flags.h"

namespace zxui {

// What a view tree may ask of the window that shows it.
enum class WindowStateRequest : int32_t {
  None = 0,
  Show = 1,
  Hide = 2,
  Close = 3,
  ShowNormal = 4,
  BringToTop = 5,
  Minimize = 6,
  Unminimize = 7,
  Maximize = 8,
  FullScreen = 9,
  ToggleFullScreen = 10,
};

enum class WindowPositionStrategy : int32_t {
  kDefault = 0,
  kAbsolute = 1,
  kAligned = 2,
};

enum class WindowShadowType : int32_t {
  kPlatform = 0,
  kBuiltInRoundRect = 1,
  kBuiltInRoundRectShadow = 2,
  kZXShadow = 3,
  kNone = 4,
  kBuiltInBorderRoundRectShadow = 5,
  kBuiltInBorderRoundRectShadowQuaterny = 6,
};

// The bits of a window's "window_flags" that the toolkit reads. Other bits are passed on to the
// owner of the window.
enum class WindowFlag : uint32_t {
  kDialog = 0x2,
  kPopup = 0x4,
  kTool = 0x8,
  kDesktop = 0x10,
  kToolTip = 0x20,
  kNoDropShadow = 0x800,
  kTransparentForInput = 0x1000,
  kDoesNotAcceptFocus = 0x4000,
  kIgnoreScale = 0x8000,  // Sizes and offsets are given in native pixels.
  kNoShadow = 0x2000000,
  kUseNativeState = 0x4000000,
  kCustomizeWindow = 0x80000000,
};
KELMAR_FLAGS(WindowFlag)
using WindowFlags = base::Flags<WindowFlag>;

}  // namespace zxui
