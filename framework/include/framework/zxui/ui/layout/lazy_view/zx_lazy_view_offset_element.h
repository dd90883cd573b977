#pragma once

#include <memory>

#include "framework/zxui/foundation/modifier/zx_modifier_local.h"
#include "framework/zxui/foundation/modifier/zx_transparent_layout_element.h"
#include "framework/zxui/foundation/reactive/zx_value.h"

namespace zxui {

// How far content is pulled past an edge.
struct LazyViewOffsetState {
  ZXObservableObject offset;  // A double, in pixels.
};

// Offers an over-scroll offset to the lazy views inside; it changes nothing about the layout.
class LazyViewOffsetModifierElement final
    : public TransparentLayoutElement,
      public SimpleModifierLocalProvider<LazyViewOffsetState> {
 public:
  static const ModifierLocal<LazyViewOffsetState> lazy_view_offset_state_key;

  explicit LazyViewOffsetModifierElement(ZXValue<double> offset);

  std::shared_ptr<LazyViewOffsetState> Provide() override { return offset_state_; }

 private:
  const std::shared_ptr<LazyViewOffsetState> offset_state_;
};

}  // namespace zxui
