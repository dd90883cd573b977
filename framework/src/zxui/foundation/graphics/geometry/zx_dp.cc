/*
 * Converts lengths between dp and pixels by a density found in the current scope or passed in.
 * When no density is found, the conversions log an error and return the number unconverted instead
 * of failing.
 */
#include "framework/zxui/foundation/graphics/geometry/zx_dp.h"

#include "base/log.h"
#include "framework/zxui/foundation/reactive/zx_density.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "zxui/foundation/graphics/geometry/zx_pixels.h"

namespace zxui {

double Dp::ToPx() const {
  Density* density = Scope<Density>::Current();
  // An explicit density scope wins; the current view is asked only when there is none.
  if (!density) density = DensityOfCurrentView();
  if (!density) {
    KLOG(kError) << "ToPx() must be called within view scope or density scope";
    return value;
  }
  return ToPx(density);
}

double Dp::ToPx(Density* density) const {
  if (!density) {
    KLOG(kError) << kNoDensityMessage;
    return value;
  }
  return density->density() * value;
}

double Dp::RoundToPx() const { return RoundPixels(ToPx()); }

double Dp::RoundToPx(Density* density) const { return RoundPixels(ToPx(density)); }

Dp Dp::FromPx(double px) {
  Density* density = Scope<Density>::Current();
  // A zero density is refused along with a missing one, since the division below would otherwise
  // give infinity or NaN.
  if (!density || density->density() == 0) {
    KLOG(kError) << kNoDensityMessage;
    return px;
  }
  return px / density->density();
}

// An integer reads as well as a double, on purpose: a length written as 12 is 12 dp.
Dp Dp::From(const Variant& variant) {
  // Anything but a number is read as a map with the length under "value"; ToVariant writes the
  // bare number.
  return variant.IsNumber() ? variant.AsDouble() : variant.GetDouble("value");
}

Variant Dp::ToVariant() const { return value; }

}  // namespace zxui
