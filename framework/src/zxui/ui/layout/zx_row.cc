/*
 * Provides the horizontal container on top of RowColumnMeasurePolicy, which does the layout for
 * rows and columns alike. Row stores its arrangement and default alignment as properties, and
 * builds a fresh policy from them for every measure or negotiation. Children pass their alignment,
 * weight and priority under the keys in kRow, either through RowChildModifier or through the free
 * functions at the end. The ZXRow overloads fill in what the caller omits and lead to the one that
 * makes the Row.
 */
#include "framework/zxui/ui/layout/zx_row.h"

#include <utility>

#include "framework/zxui/foundation/layout/zx_layout_parameters.h"
#include "framework/zxui/foundation/modifier/sizing/zx_parent_data_elements.h"
#include "framework/zxui/ui/layout/zx_row_child_modifier.h"
#include "zxui/ui/layout/zx_row_column_measure_policy.h"

namespace zxui {
namespace {

// The member pointers tell the shared policy which part of a child's parameters to read. Being
// horizontal, a row has width as its main axis, so the policy uses its constraints unswapped.
constexpr LayoutOrientationPolicy kRow{.horizontal = true,
                                       .alignment_key = kRowLayoutKeys.alignment,
                                       .weight_key = kRowLayoutKeys.weight,
                                       .priority_key = kRowLayoutKeys.priority,
                                       .parameters = &LayoutParameters::row,
                                       .alignment = &LayoutAlignments::row};

}  // namespace

class RowAlignmentModifierElement : public ParentDataModifierElement {
  using ParentDataModifierElement::ParentDataModifierElement;
};

KELMAR_DEFINE_MODIFIER_HOST(RowModifier);
KELMAR_DEFINE_MODIFIER_HOST(RowChildModifier);

// Overrides the row's default alignment for this child. One such child is enough to make the
// policy align its children after all are measured, rather than as they are placed.
RowChildModifier RowChildModifier::Alignment(
    const ZXValue<zxui::Alignment::Vertical>& alignment) && {
  return Then(std::make_unique<RowAlignmentModifierElement>(kRow.alignment_key, alignment));
}

// Weighted children are measured after the others and split the width left. If 300 is left,
// weights 1 and 2 get exactly 100 and 200. A weight of zero or less is measured like none.
RowChildModifier RowChildModifier::Weight(const ZXValue<double>& weight) && {
  return Then(std::make_unique<WeightModifierElement>(kRow.weight_key, ZXValue<double>(weight)));
}

// Lower values are measured first and so have first call on the width; equal ones keep the
// children's order. Weighted children still come after the unweighted ones. Only the order of
// measuring changes, as each child keeps its position in the row.
RowChildModifier RowChildModifier::MeasurePriority(const ZXValue<int>& priority) && {
  return Then(
      std::make_unique<MeasurePriorityModifierElement>(kRow.priority_key, ZXValue<int>(priority)));
}

Row::Row(const ZXValue<Arrangement>& arrangement, const ZXValue<Alignment::Vertical>& alignment,
         RowModifier&& modifier, std::function<void()> content, ZXEnvironmentObject environment)
    : ContentableNaturalView(std::move(modifier), std::move(content), std::move(environment)) {
  SetProperty(RowColumnMeasurePolicy::kArrangement, arrangement);
  SetProperty(RowColumnMeasurePolicy::kDefaultAlignment, alignment);
}

// The policy may keep a pointer to `children` and holds borrowed lists until it is destroyed, so
// it should live no longer than the pass it is made for.
RowColumnMeasurePolicy Row::PolicyFor(const Measurables& children) const {
  using Policy = RowColumnMeasurePolicy;
  // The getters return `auto&` because a plain lambda would return a copy of the property.
  return {kRow, children,
          Policy::ReadProperty(
              constant_arrangement_,
              arrangement_kept_, [&]() -> auto& { return GetProperty(Policy::kArrangement); },
              Arrangement::From),
          Policy::ReadProperty(
              constant_alignment_,
              alignment_kept_, [&]() -> auto& { return GetProperty(Policy::kDefaultAlignment); },
              Alignment::From)};
}

MeasureResult Row::PerformMeasure(Measurables* children, const Constraints& constraints) {
  return PolicyFor(*children).PerformMeasure(constraints);
}

// When asked for a width, `size` is the height, and the answer adds up the children and gaps. When
// asked for a height, `size` is the width, and the answer is that of the tallest child.
double Row::PerformMeasureNegotiation(Measurables* children, NegotiationMode mode, double size) {
  return PolicyFor(*children).PerformMeasureNegotiation(mode, size);
}

}  // namespace zxui

using namespace zxui;

namespace {

// The defaults are made once: as variants they are maps, which every container would make again.
const ZXValue<Arrangement>& StartArrangement() {
  // Made on the first call, so it does not depend on the order in which files initialize their
  // globals. The reference stays valid for later calls.
  static const ZXValue<Arrangement> kStart = Arrangement::Start();
  return kStart;
}

const ZXValue<Alignment::Vertical>& DefaultAlignment() {
  static const ZXValue<Alignment::Vertical> kDefault = Alignment::Top();
  return kDefault;
}

}  // namespace

Row& ZXRow(const ZXValue<Arrangement>& arrangement, const ZXValue<Alignment::Vertical>& alignment,
           RowModifier&& modifier, std::function<void()> content, ZXEnvironmentObject environment) {
  return ZXMake<Row>(arrangement, alignment, std::move(modifier), std::move(content),
                     std::move(environment));
}

Row& ZXRow(const ZXValue<Arrangement>& arrangement, const ZXValue<Alignment::Vertical>& alignment,
           std::function<void()> content, ZXEnvironmentObject environment) {
  return ZXRow(arrangement, alignment, RowModifier(), std::move(content), std::move(environment));
}

Row& ZXRow(const ZXValue<Arrangement>& arrangement, RowModifier&& modifier,
           std::function<void()> content, ZXEnvironmentObject environment) {
  return ZXRow(arrangement, DefaultAlignment(), std::move(modifier), std::move(content),
               std::move(environment));
}

Row& ZXRow(const ZXValue<Arrangement>& arrangement, std::function<void()> content,
           ZXEnvironmentObject environment) {
  return ZXRow(arrangement, DefaultAlignment(), RowModifier(), std::move(content),
               std::move(environment));
}

Row& ZXRow(const ZXValue<Alignment::Vertical>& alignment, RowModifier&& modifier,
           std::function<void()> content, ZXEnvironmentObject environment) {
  return ZXRow(StartArrangement(), alignment, std::move(modifier), std::move(content),
               std::move(environment));
}

Row& ZXRow(const ZXValue<Alignment::Vertical>& alignment, std::function<void()> content,
           ZXEnvironmentObject environment) {
  return ZXRow(StartArrangement(), alignment, RowModifier(), std::move(content),
               std::move(environment));
}

Row& ZXRow(RowModifier&& modifier, std::function<void()> content, ZXEnvironmentObject environment) {
  return ZXRow(StartArrangement(), DefaultAlignment(), std::move(modifier), std::move(content),
               std::move(environment));
}

Row& ZXRow(std::function<void()> content, ZXEnvironmentObject environment) {
  return ZXRow(StartArrangement(), DefaultAlignment(), RowModifier(), std::move(content),
               std::move(environment));
}

// Uses the same key as RowChildModifier::Alignment, so the policy needs no second way to read it.
// The name is built once and shared by later calls.
std::unique_ptr<ModifierElement> ZXRowAlignment(const ZXValue<Alignment::Vertical>& alignment) {
  static const ModifierElementName name(kRow.alignment_key);
  return internal::MakeParentData(name, alignment);
}

std::unique_ptr<ModifierElement> ZXRowWeight(const ZXValue<double>& weight) {
  static const ModifierElementName name(kRow.weight_key);
  return internal::MakeParentData(name, weight);
}

std::unique_ptr<ModifierElement> ZXRowMeasurePriority(const ZXValue<int>& priority) {
  static const ModifierElementName name(kRow.priority_key);
  return internal::MakeParentData(name, priority);
}
