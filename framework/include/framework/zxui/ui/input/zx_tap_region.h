#pragma once

#include <functional>
#include <string>

#include "framework/zxui/foundation/view/zx_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

// For `ZXTapRegionSurface`; all of it is optional.
struct TapRegionSurfaceArgs {
  Modifier modifier;
  ZXEnvironmentObject env;
};

// For `ZXTapRegion`; all of it is optional.
struct ZXTapRegionArgs {
  Modifier modifier;
  ZXValue<bool> enable = true;
  // Hides a press that `on_tap_outside` is told of from the views under the pointer.
  ZXValue<bool> consume_outside_tap_events = false;
  // A press inside one region of a group is inside all of them. Empty for no group.
  ZXValue<std::string> group_id = std::string();
  // The event is in the coordinates of the surface.
  std::function<void(PointerEvent&)> on_tap_outside;
  std::function<void(PointerEvent&)> on_tap_inside;
  ZXEnvironmentObject env;
};

}  // namespace zxui

// The area, typically a whole page, whose presses the tap regions inside it are told of.
zxui::View& ZXTapRegionSurface(zxui::TapRegionSurfaceArgs args, std::function<void()> content);
zxui::View& ZXTapRegionSurface(std::function<void()> content, ZXEnvironmentObject env = {});

// Learns whether each press on the nearest surface landed inside its content or outside, as a popup
// needs in order to close itself. The handlers run before any view under the pointer sees the
// press.
zxui::View& ZXTapRegion(zxui::ZXTapRegionArgs args, std::function<void()> content);
