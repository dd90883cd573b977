#pragma once

#include "framework/zxui/foundation/view/zx_natural_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

// The modifier of `ZXSpacer`.
class SpacerModifier : public ModifierT<SpacerModifier> {
 public:
  KELMAR_MODIFIER_HOST(SpacerModifier);
};

// An empty view, as small as its modifier and its parent allow.
class Spacer : public LeafNaturalView {
 public:
  Spacer(SpacerModifier&& modifier, ZXEnvironmentObject environment);

 protected:
  using LeafNaturalView::PerformMeasure;
  using LeafNaturalView::PerformMeasureNegotiation;

  MeasureResult PerformMeasure(const Constraints& constraints) override;
  double PerformMeasureNegotiation(NegotiationMode mode, double size) override;
  void PerformDraw(Canvas& canvas, Rect rect) override;
};

}  // namespace zxui

// Makes a spacer whose room comes from its modifier, such as a weight in a row.
zxui::Spacer& ZXSpacer(zxui::SpacerModifier&& modifier, ZXEnvironmentObject environment = {});
// Makes a spacer of a fixed size.
zxui::Spacer& ZXSpacer(const ZXValue<zxui::Dp>& width, const ZXValue<zxui::Dp>& height,
                       zxui::SpacerModifier&& modifier = {}, ZXEnvironmentObject environment = {});
