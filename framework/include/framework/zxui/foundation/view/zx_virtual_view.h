#pragma once

#include <functional>

#include "framework/zxui/foundation/view/zx_natural_view.h"

namespace zxui {

struct VirtualViewContext;

// A container that changes nothing about the layout: its children get its own constraints and lie
// over each other at its origin. The base of views that only add behaviour around their content.
class VirtualView : public ContentableNaturalView {
 public:
  VirtualView(ModifierObject&& modifier, std::function<void()> content,
              ZXEnvironmentObject environment = ZXEnvironmentObject());

 protected:
  // These take ownership of `context` (zx_view_context.h).
  VirtualView(VirtualViewContext* context, ModifierObject&& modifier, std::function<void()> content,
              ZXEnvironmentObject environment);
  VirtualView(VirtualViewContext* context, std::function<void()> content,
              ZXEnvironmentObject environment);

  MeasureResult PerformMeasure(Measurables* children, const Constraints& constraints) override;
};

}  // namespace zxui
