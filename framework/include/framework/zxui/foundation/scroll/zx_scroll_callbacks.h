#pragma once

#include <functional>

#include "framework/zxui/foundation/scroll/zx_scroll_types.h"

namespace zxui {

class Density;

// How a scroll area hears of its input. Each may be empty, and may free the view.
struct ScrollCallbacks {
  // Moves the content by `delta` pixels along the axis and returns how far it went.
  std::function<double(Density*, double delta, ScrollByType)> on_scroll;
  // After any fling was stopped.
  std::function<void(Offset position)> on_down;
  std::function<void()> on_up;
  std::function<void()> on_hover_enter;
  std::function<void()> on_hover_exit;
  // Whether the drag under way moves a scrollbar's thumb. Such a drag ends without a fling, which
  // would carry the content the other way.
  std::function<bool()> is_thumb_drag;
};

}  // namespace zxui
