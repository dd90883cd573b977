/*
 * Measures a view by handing a lone child to WrapChild and stacking any other number of children,
 * none included. The constructors all lead to the one that takes a context and a modifier, so a
 * derived class can supply its own context.
 */
#include "framework/zxui/foundation/view/zx_virtual_view.h"

#include <utility>

#include "framework/zxui/foundation/view/zx_view_context.h"
#include "zxui/foundation/modifier/sizing/zx_measure_steps.h"
#include "zxui/foundation/view/zx_stacked_children.h"

namespace zxui {

VirtualView::VirtualView(ModifierObject&& modifier, std::function<void()> content,
                         ZXEnvironmentObject environment)
    : VirtualView(new VirtualViewContext, std::move(modifier), std::move(content),
                  std::move(environment)) {}

VirtualView::VirtualView(VirtualViewContext* context, ModifierObject&& modifier,
                         std::function<void()> content, ZXEnvironmentObject environment)
    : ContentableNaturalView(context, std::move(modifier), std::move(content),
                             std::move(environment)) {}

VirtualView::VirtualView(VirtualViewContext* context, std::function<void()> content,
                         ZXEnvironmentObject environment)
    : VirtualView(context, ModifierObject(), std::move(content), std::move(environment)) {}

MeasureResult VirtualView::PerformMeasure(Measurables* children, const Constraints& constraints) {
  if (children->Size() == 1) return WrapChild(*children->Get(0), constraints);
  // With no children this path still runs, and the constraints are applied to the stack's size.
  // For a stack 50 wide, a minimum of 100 and a maximum of 80, the width is 80.
  StackedChildren stack(*children, constraints);
  // The rule of boxes and grids, under which a maximum holds against a larger minimum.
  const ZXPSize size = Coerce({stack.width(), stack.height()}, constraints);
  return std::move(stack).ToResult(size.width, size.height);
}

}  // namespace zxui
