#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/scroll/zx_scroll_types.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

class LazyViewState;

// The modifier of lazy lists and grids.
class LazyViewModifier : public ModifierT<LazyViewModifier> {
 public:
  KELMAR_MODIFIER_HOST(LazyViewModifier);

  // The gaps between items; none by default.
  LazyViewModifier ItemSpacedBy(const ZXValue<Dp>& vertical, const ZXValue<Dp>& horizontal) &&;
  LazyViewModifier ItemSpacedBy(const ZXValue<Dp>& space) &&;
  // Builds a few item views before they are needed. Off by default.
  LazyViewModifier EnablePrefetch(const ZXValue<bool>& enabled = true) &&;
  // Lets drags and flings scroll, besides the wheel and the scrollbar. Off by default.
  LazyViewModifier GestrueScrollEnabled(const ZXValue<bool>& enabled = true) &&;
  // On by default.
  LazyViewModifier ScrollbarEnabled(const ZXValue<bool>& enabled) &&;
  // Builds views that lie over the items and under the scrollbar, in place of earlier ones.
  LazyViewModifier Decoration(std::function<void()> decoration) &&;

  // Lets focus searches reach items outside the viewport. A lazy view adds this itself.
  LazyViewModifier BeyondBounds(std::function<std::shared_ptr<LazyViewState>()> state_getter,
                                ScrollOrientation orientation, std::function<void()> remeasure) &&;

 private:
  friend struct LazyViewOptions;

  std::function<void()> ObtainDecoration() const;
};

}  // namespace zxui
