#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/modifier/zx_layout_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_modifier_local.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/foundation/scroll/zx_scroll_types.h"

namespace zxui {

// Gives its content all the room it wants along one axis, and places it shifted back by a scroll
// position. A new position measures nothing, and is not clamped.
class ScrollableModifierElement : public LayoutModifierElement {
 public:
  // After every measure `on_scroll_range` is told by how much the content exceeds the view.
  ScrollableModifierElement(ZXValue<ScrollableState> state, ScrollOrientation orientation,
                            std::function<void(double)> on_scroll_range);

  MeasureResult Measure(Measurable* measurable, const Constraints& constraints) override;
  double MeasureNegotiation(Measurable* measurable, NegotiationMode mode, double size) override;

 private:
  const ScrollOrientation orientation_;
  const std::function<void(double)> on_scroll_range_;
  bool negotiating_ = false;
};

struct ScrollableContainerNode {};

// Tells the elements further in that they lie inside something that scrolls.
class ScrollableContainerModifierElement
    : public ModifierElement,
      public SimpleModifierLocalProvider<ScrollableContainerNode> {
 public:
  static bool InScrollableContainer(ModifierLocalScope& scope);

  ScrollableContainerModifierElement();

  std::shared_ptr<ScrollableContainerNode> Provide() override { return node_; }

 private:
  const std::shared_ptr<ScrollableContainerNode> node_ =
      std::make_shared<ScrollableContainerNode>();
};

}  // namespace zxui
