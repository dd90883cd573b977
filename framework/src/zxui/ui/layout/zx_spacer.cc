/*
 * Implements an empty leaf view that draws nothing and takes the smallest size its constraints
 * allow, so that its extent comes from the constraints and not from any content.
 */
#include "framework/zxui/ui/layout/zx_spacer.h"

#include <utility>

namespace zxui {

KELMAR_DEFINE_MODIFIER_HOST(SpacerModifier);

Spacer::Spacer(SpacerModifier&& modifier, ZXEnvironmentObject environment)
    : LeafNaturalView(std::move(modifier), ViewTraits::kNone, std::move(environment)) {}

MeasureResult Spacer::PerformMeasure(const Constraints& constraints) {
  return Layout(constraints.min_width, constraints.min_height);
}

// Asks for nothing along either axis, whatever the mode.
double Spacer::PerformMeasureNegotiation(NegotiationMode, double) { return 0; }

void Spacer::PerformDraw(Canvas&, Rect) {}

}  // namespace zxui

using namespace zxui;

Spacer& ZXSpacer(SpacerModifier&& modifier, ZXEnvironmentObject environment) {
  return ZXMake<Spacer>(std::move(modifier), std::move(environment));
}

Spacer& ZXSpacer(const ZXValue<Dp>& width, const ZXValue<Dp>& height, SpacerModifier&& modifier,
                 ZXEnvironmentObject environment) {
  // The two lengths go into the modifier, as the view itself keeps no size.
  return ZXSpacer(std::move(modifier).Size(width, height), std::move(environment));
}
