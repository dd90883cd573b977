#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/focus/zx_beyond_bounds_layout.h"
#include "framework/zxui/foundation/modifier/zx_modifier_element.h"
#include "framework/zxui/foundation/scroll/zx_scroll_types.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view_state.h"

namespace zxui {

using LazyViewStateGetter = std::function<std::shared_ptr<LazyViewState>()>;

// Lays out one item after the other beyond the viewport of a lazy view, for a search.
class LazyViewBeyondLayoutImpl final : public BeyondBoundsLayout {
 public:
  // `remeasure` lays the view out before it returns.
  LazyViewBeyondLayoutImpl(LazyViewStateGetter&& state_getter, ScrollOrientation orientation,
                           std::function<void()>&& remeasure);

  void Layout(Direction direction, std::function<bool(bool has_more)> block) override;

 private:
  // -1 toward the first item, 1 toward the last, 0 across the axis.
  int StepFor(Direction direction) const;
  void Remeasure() const;

  const LazyViewStateGetter state_getter_;
  const ScrollOrientation orientation_;
  const std::function<void()> remeasure_;
};

// Offers such a layout to the focus targets of a lazy view.
class BeyondBoundsLayoutModifierElement final
    : public ModifierElement,
      public SimpleModifierLocalProvider<BeyondBoundsLayout> {
 public:
  BeyondBoundsLayoutModifierElement(LazyViewStateGetter state_getter, ScrollOrientation orientation,
                                    std::function<void()> remeasure);

  std::shared_ptr<BeyondBoundsLayout> Provide() override { return beyond_bounds_layout_; }

 private:
  const std::shared_ptr<LazyViewBeyondLayoutImpl> beyond_bounds_layout_;
};

}  // namespace zxui
