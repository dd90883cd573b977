#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/scroll/zx_scroll_types.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

struct LazyViewOffsetState;

// Shifts the content of a lazy view along its axis by the offset that the nearest
// `LazyViewOffsetModifierElement` around it offers. It must be owned by a shared pointer.
class OverScrollController : public std::enable_shared_from_this<OverScrollController> {
 public:
  explicit OverScrollController(ScrollOrientation orientation) : orientation_(orientation) {}
  virtual ~OverScrollController() = default;

  // With null it goes on following the last state.
  void SetLazyViewOffsetState(std::shared_ptr<LazyViewOffsetState> state);
  // The shift, in the density of the view that is being built.
  ZXValue<DOffset> CollectOffset() const;
  // Builds `content` in a box that is shifted.
  void WrapContent(std::function<void()> content);

 private:
  const ScrollOrientation orientation_;
  const ZXMutableValue<double> offset_;
  std::shared_ptr<LazyViewOffsetState> lazy_view_offset_state_;
  ZXValue<double> offset_state_value_;
};

// The modifier of the box that an `OverScrollController` wraps around its content.
class OverScrollModifier : public ModifierT<OverScrollModifier> {
 public:
  KELMAR_MODIFIER_HOST(OverScrollModifier);

  // Hands the offset state that is on offer here to the controller, for as long as that lives.
  OverScrollModifier OverScroll(std::weak_ptr<OverScrollController> controller,
                                ScrollOrientation orientation) &&;
};

}  // namespace zxui
