#include "zxui/ui/layout/lazy_view/zx_lazy_beyond_bounds.h"

#include <utility>

#include "base/log.h"
#include "framework/zxui/ui/layout/lazy_view/zx_beyond_bounds_info.h"

namespace zxui {

LazyViewBeyondLayoutImpl::LazyViewBeyondLayoutImpl(LazyViewStateGetter&& state_getter,
                                                   ScrollOrientation orientation,
                                                   std::function<void()>&& remeasure)
    : state_getter_(std::move(state_getter)),
      orientation_(orientation),
      remeasure_(std::move(remeasure)) {}

int LazyViewBeyondLayoutImpl::StepFor(Direction direction) const {
  using enum Direction;
  const bool vertical = IsVertical(orientation_);
  if (direction == kBefore || direction == (vertical ? kAbove : kLeft)) return -1;
  return direction == kAfter || direction == (vertical ? kBelow : kRight) ? 1 : 0;
}

void LazyViewBeyondLayoutImpl::Remeasure() const {
  if (remeasure_) remeasure_();
}

void LazyViewBeyondLayoutImpl::Layout(Direction direction, std::function<bool(bool)> block) {
  if (!block) return;
  const int step = StepFor(direction);
  const std::shared_ptr<LazyViewState> state = state_getter_ ? state_getter_() : nullptr;
  if (step == 0 || !state || state->GetLastVisiblePos() < state->GetFirstVisiblePos()) {
    block(false);
    return;
  }
  const auto exists = [&state](int index) {
    return index >= 0 && std::cmp_less(index, state->TotalItemsCount());
  };
  int index = (step < 0 ? state->GetFirstVisiblePos() : state->GetLastVisiblePos()) + step;
  if (!exists(index)) {
    block(false);
    return;
  }

  const std::shared_ptr<BeyondBoundsInfo> info = state->GetBeyondBoundsInfo();
  for (bool found = false; !found && exists(index); index += step) {
    info->Insert(index);
    Remeasure();
    const bool has_more = exists(index + step);
    found = block(has_more);
    info->Erase(index);
    KLOG(kTrace) << "founded:" << int{found} << ",has_more:" << int{has_more};
  }
  Remeasure();
}

BeyondBoundsLayoutModifierElement::BeyondBoundsLayoutModifierElement(
    LazyViewStateGetter state_getter, ScrollOrientation orientation,
    std::function<void()> remeasure)
    : ModifierElement(kPlainElement, kModifierLocalProvider),
      SimpleModifierLocalProvider(&beyond_bounds_layout_key),
      beyond_bounds_layout_(std::make_shared<LazyViewBeyondLayoutImpl>(
          std::move(state_getter), orientation, std::move(remeasure))) {}

}  // namespace zxui
