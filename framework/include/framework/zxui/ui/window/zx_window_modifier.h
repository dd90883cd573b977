#pragma once

#include <cstdint>
#include <string>

#include "framework/zxui/foundation/graphics/geometry/zx_alignment.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "framework/zxui/ui/window/zx_window_values.h"

namespace zxui {

// The modifier of a legacy window. Its own builders describe the top-level window to whoever owns
// that; `Size` and `SizeIn` too, in place of the layout builders of those names.
class WindowModifier : public ModifierT<WindowModifier> {
 public:
  KELMAR_MODIFIER_HOST(WindowModifier);

  WindowModifier Title(const ZXValue<std::string>& title) &&;
  WindowModifier TitleColor(const ZXValue<Color>& color) &&;
  WindowModifier TitleVisible(const ZXValue<bool>& visible) &&;
  WindowModifier TitleCloseVisible(const ZXValue<bool>& visible) &&;
  WindowModifier TitleMinVisible(const ZXValue<bool>& visible) &&;
  WindowModifier TitleMaxRestoreVisible(const ZXValue<bool>& visible) &&;
  WindowModifier TitleZoomButtonOnlyVisible(const ZXValue<bool>& only) &&;
  WindowModifier TitleBarVisible(const ZXValue<bool>& visible) &&;
  WindowModifier TitleBarBackground(const ZXValue<Color>& color) &&;
  WindowModifier WindowBackground(const ZXValue<Color>& color) &&;
  WindowModifier WindowShadowOffset(const ZXValue<Point>& offset) &&;
  WindowModifier WindowShadowStyle(const zxui::WindowShadowStyle& style) &&;

  // Takes the bits of `WindowFlag`.
  WindowModifier Flags(uint32_t flags) &&;
  WindowModifier SizeIn(const ZXValue<ZXDSize>& min, const ZXValue<ZXDSize>& max) &&;
  // `CenterToScheme` leaves the placement to the owner, which centres on that page's window.
  WindowModifier Size(const ZXValue<ZXDSize>& size) &&;
  WindowModifier Resizable(const ZXValue<bool>& resizable) &&;
  WindowModifier Movable(const ZXValue<bool>& movable) &&;
  WindowModifier TopMost(const ZXValue<bool>& top_most) &&;
  WindowModifier AboveSource(const ZXValue<bool>& above) &&;
  WindowModifier BecomeMainWindowEnable(const ZXValue<bool>& enabled) &&;
  WindowModifier CenterToScheme(const ZXValue<std::string>& scheme) &&;

  // The Qt platform does not act on these. To place a window, give its state a `WindowPosition`.
  WindowModifier Position(const ZXValue<Point>& position) &&;
  WindowModifier Position(const ZXValue<Alignment>& alignment) &&;
  WindowModifier CustomTitleBarEnable(const ZXValue<bool>& enabled) &&;
  WindowModifier FitsSystemWindow(const ZXValue<bool>& fits) &&;
  WindowModifier TitleBarHeight(const ZXValue<Dp>& height) &&;
  WindowModifier TitleBarButtonsPaddingLeft(const ZXValue<Dp>& padding) &&;
  WindowModifier SystemUiStyle(const zxui::SystemUiStyle& style) &&;
};

}  // namespace zxui
