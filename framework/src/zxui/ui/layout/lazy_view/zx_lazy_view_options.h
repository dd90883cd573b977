#pragma once

#include <functional>

#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view_modifier.h"

namespace zxui {

// What the builders of `LazyViewModifier` itself have set.
struct LazyViewOptions {
  // Takes the options out of the chain.
  explicit LazyViewOptions(LazyViewModifier& modifier);

  ZXValue<bool> scrollbar_enabled;
  ZXValue<bool> gesture_scroll_enabled;
  ZXValue<Dp> vertical_item_space;
  ZXValue<Dp> horizontal_item_space;
  ZXValue<bool> prefetch_enabled;
  std::function<void()> decoration;
};

}  // namespace zxui
