#include "framework/zxui/foundation/layout/zx_measurable.h"

#include "base/log.h"

namespace zxui {
namespace {

Placeable DefaultMeasureNegotiationPlaceable(double width, double height) {
  return {width, height,
          [](double, double) { KLOG(kError) << "MeasureNegotiation should not call PlaceAt()"; }};
}

}  // namespace

LayoutParameters Measurable::GetLayoutParameters() const {
  return LayoutParameters::From(GetParentData());
}

// The size limits the axis that is not asked for, and the other is left unbounded. Asking for a
// width with size 40 measures with widths from 0 to infinity and heights from 0 to 40.
double NegotiateByMeasuring(NegotiationMode mode, double size,
                            const std::function<MeasureResult(const Constraints&)>& measure) {
  if (AsksForWidth(mode)) return measure({0, Constraints::kInfinity, 0, size}).GetWidth();
  if (AsksForHeight(mode)) return measure({0, size, 0, Constraints::kInfinity}).GetHeight();
  KLOG(kError) << "illegal negotiation mode";
  return 0;
}

DefaultNegotiationMeasurable DefaultNegotiationMeasurable::Wrap(Measurable* measurable,
                                                                NegotiationMode mode) {
  return {measurable, mode};
}

Measurables DefaultNegotiationMeasurable::Wrap(Measurables* measurables, NegotiationMode mode) {
  Measurables wrapped;
  if (!measurables) return wrapped;
  const size_t count = measurables->Size();
  if (count == 0) return wrapped;
  // Allocated once at full length, because the list points into this array and growing it would
  // leave those pointers dangling. The result owns the array along with the list.
  wrapped.stand_ins_.reset(new DefaultNegotiationMeasurable[count]);
  wrapped.measurables_.Reserve(count);
  measurables->ForEachIndexed([&](size_t index, Measurable* measurable) {
    wrapped.stand_ins_[index] = Wrap(measurable, mode);
    wrapped.Append(&wrapped.stand_ins_[index]);
  });
  return wrapped;
}

double DefaultNegotiationMeasurable::MeasureNegotiation(double size,
                                                        const MeasureFunction& measure) {
  return NegotiateByMeasuring(
      mode_, size, [&](const Constraints& constraints) { return measure(this, constraints); });
}

Variant DefaultNegotiationMeasurable::GetParentData() const { return measurable_->GetParentData(); }

LayoutParameters DefaultNegotiationMeasurable::GetLayoutParameters() const {
  return measurable_->GetLayoutParameters();
}

const LayoutParameters* DefaultNegotiationMeasurable::KeptLayoutParameters() const {
  return measurable_->KeptLayoutParameters();
}

double DefaultNegotiationMeasurable::MeasureNegotiation(NegotiationMode mode, double size) {
  return measurable_->MeasureNegotiation(mode, size);
}

// The axis not asked for takes its maximum as the size, and minimums play no part. In a width mode
// under a maximum of 300 by 40, the child is asked with 40; if it answers 120, the placeable is
// 120 by 40. An infinite maximum comes through as an infinite size.
Placeable DefaultNegotiationMeasurable::Measure(const Constraints& constraints) {
  double width = constraints.max_width;
  double height = constraints.max_height;
  if (AsksForWidth(mode_)) width = measurable_->MeasureNegotiation(mode_, height);
  if (AsksForHeight(mode_)) height = measurable_->MeasureNegotiation(mode_, width);
  return DefaultMeasureNegotiationPlaceable(width, height);
}

int Measurables::IndexOf(const Measurable* measurable) const {
  return measurables_.IndexOf(measurable);
}

void Measurables::InsertAt(Measurable* measurable, int index) {
  if (IndexOf(measurable) >= 0) {
    KLOG(kError) << "waring:measurable already exist, please check!";
    return;
  }
  // The newcomer may give parameters of its own, so the mark falls back to false. Remove and Move
  // leave it alone, as neither brings in a measurable.
  all_give_default_parameters_ = false;
  measurables_.Insert(measurable, index);
}

// Unlike InsertAt, this does not look for a duplicate first.
void Measurables::Append(Measurable* measurable) {
  all_give_default_parameters_ = false;
  measurables_.Insert(measurable);
}

void Measurables::Remove(const Measurable* measurable) { measurables_.Remove(measurable); }

void Measurables::Move(const Measurable* measurable, int from, int to) {
  if (!measurables_.Move(measurable, from, to)) {
    KLOG(kError) << "warning:invalid measurable index, please check!";
  }
}

void Measurables::Clear() {
  all_give_default_parameters_ = false;
  measurables_.Clear();
}

}  // namespace zxui
