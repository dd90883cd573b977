/*
 * Stacks children vertically by leaving the measuring to a policy that it configures for the
 * vertical axis. The container keeps its arrangement and default alignment as properties, and each
 * measure or negotiation makes a policy from them and the current children. Modifiers for the
 * children store alignment, weight and measure priority under the keys that the policy is given.
 * The builder functions fill in defaults and come together in the one that takes every argument.
 */
#include "framework/zxui/ui/layout/zx_column.h"

#include <utility>

#include "framework/zxui/foundation/layout/zx_layout_parameters.h"
#include "framework/zxui/foundation/modifier/sizing/zx_parent_data_elements.h"
#include "framework/zxui/ui/layout/zx_column_child_modifier.h"
#include "zxui/ui/layout/zx_row_column_measure_policy.h"

namespace zxui {
namespace {

// Describes the axis as data, so the policy needs no subclass for it. The member pointers select
// the column's part of a child's parameters and alignments. The modifiers below take their keys
// from here too, so what they write and what the policy looks for cannot drift apart.
constexpr LayoutOrientationPolicy kColumn{.horizontal = false,
                                          .alignment_key = kColumnLayoutKeys.alignment,
                                          .weight_key = kColumnLayoutKeys.weight,
                                          .priority_key = kColumnLayoutKeys.priority,
                                          .parameters = &LayoutParameters::column,
                                          .alignment = &LayoutAlignments::column};

}  // namespace

class ColumnAlignmentModifierElement : public ParentDataModifierElement {
  using ParentDataModifierElement::ParentDataModifierElement;
};

KELMAR_DEFINE_MODIFIER_HOST(ColumnModifier);
KELMAR_DEFINE_MODIFIER_HOST(ColumnChildModifier);

ColumnChildModifier ColumnChildModifier::Alignment(
    const ZXValue<zxui::Alignment::Horizontal>& alignment) && {
  // The parameter is a horizontal alignment, since a column places its children one below another
  // and leaves them free across its width.
  return Then(std::make_unique<ColumnAlignmentModifierElement>(kColumn.alignment_key, alignment));
}

ColumnChildModifier ColumnChildModifier::Weight(const ZXValue<double>& weight) && {
  // The element gets a copy of its own, as the caller keeps the value it passed.
  return Then(std::make_unique<WeightModifierElement>(kColumn.weight_key, ZXValue<double>(weight)));
}

ColumnChildModifier ColumnChildModifier::MeasurePriority(const ZXValue<int>& priority) && {
  return Then(std::make_unique<MeasurePriorityModifierElement>(kColumn.priority_key,
                                                               ZXValue<int>(priority)));
}

Column::Column(const ZXValue<Arrangement>& arrangement,
               const ZXValue<Alignment::Horizontal>& alignment, ColumnModifier&& modifier,
               std::function<void()> content, ZXEnvironmentObject environment)
    : ContentableNaturalView(std::move(modifier), std::move(content), std::move(environment)) {
  // Stored under the policy's own names, because PolicyFor reads them back by the same ones.
  SetProperty(RowColumnMeasurePolicy::kArrangement, arrangement);
  SetProperty(RowColumnMeasurePolicy::kDefaultAlignment, alignment);
}

// Makes a short-lived policy for one pass. Both measure methods use it within a single expression,
// so it does not outlive the children it is given.
RowColumnMeasurePolicy Column::PolicyFor(const Measurables& children) const {
  using Policy = RowColumnMeasurePolicy;
  // The properties are passed as functions, so a lookup costs nothing unless ReadProperty makes
  // it. Their `auto&` return type matters: without it each lambda would return a copy of the
  // property.
  return {kColumn, children,
          Policy::ReadProperty(
              constant_arrangement_,
              arrangement_kept_, [&]() -> auto& { return GetProperty(Policy::kArrangement); },
              Arrangement::From),
          Policy::ReadProperty(
              constant_alignment_,
              alignment_kept_, [&]() -> auto& { return GetProperty(Policy::kDefaultAlignment); },
              Alignment::From)};
}

MeasureResult Column::PerformMeasure(Measurables* children, const Constraints& constraints) {
  return PolicyFor(*children).PerformMeasure(constraints);
}

double Column::PerformMeasureNegotiation(Measurables* children, NegotiationMode mode, double size) {
  // Uses the same policy as the real measure, so trial sizes follow the same arrangement,
  // alignment and child parameters as the final layout.
  return PolicyFor(*children).PerformMeasureNegotiation(mode, size);
}

}  // namespace zxui

using namespace zxui;

namespace {

// The defaults are made once: as variants they are maps, which every container would make again.
const ZXValue<Arrangement>& StartArrangement() {
  // Made at the first use and not at program start, so it does not depend on the order in which
  // statics of other files are set up.
  static const ZXValue<Arrangement> kStart = Arrangement::Start();
  return kStart;
}

const ZXValue<Alignment::Horizontal>& DefaultAlignment() {
  static const ZXValue<Alignment::Horizontal> kDefault = Alignment::Start();
  return kDefault;
}

}  // namespace

// The other overloads end here, so a change to how a column is made belongs in this one.
Column& ZXColumn(const ZXValue<Arrangement>& arrangement,
                 const ZXValue<Alignment::Horizontal>& alignment, ColumnModifier&& modifier,
                 std::function<void()> content, ZXEnvironmentObject environment) {
  return ZXMake<Column>(arrangement, alignment, std::move(modifier), std::move(content),
                        std::move(environment));
}

Column& ZXColumn(const ZXValue<Arrangement>& arrangement,
                 const ZXValue<Alignment::Horizontal>& alignment, std::function<void()> content,
                 ZXEnvironmentObject environment) {
  return ZXColumn(arrangement, alignment, ColumnModifier(), std::move(content),
                  std::move(environment));
}

// A named rvalue reference is an lvalue, so the modifier has to be moved again at each step down
// to the constructor.
Column& ZXColumn(const ZXValue<Arrangement>& arrangement, ColumnModifier&& modifier,
                 std::function<void()> content, ZXEnvironmentObject environment) {
  return ZXColumn(arrangement, DefaultAlignment(), std::move(modifier), std::move(content),
                  std::move(environment));
}

Column& ZXColumn(const ZXValue<Arrangement>& arrangement, std::function<void()> content,
                 ZXEnvironmentObject environment) {
  return ZXColumn(arrangement, DefaultAlignment(), ColumnModifier(), std::move(content),
                  std::move(environment));
}

Column& ZXColumn(ColumnModifier&& modifier, std::function<void()> content,
                 ZXEnvironmentObject environment) {
  return ZXColumn(StartArrangement(), DefaultAlignment(), std::move(modifier), std::move(content),
                  std::move(environment));
}

Column& ZXColumn(std::function<void()> content, ZXEnvironmentObject environment) {
  return ZXColumn(StartArrangement(), DefaultAlignment(), ColumnModifier(), std::move(content),
                  std::move(environment));
}

// Makes a single element outside a modifier chain, under the key that
// ColumnChildModifier::Alignment uses, so the policy finds either in the same way. The name is
// built on the first call and reused.
std::unique_ptr<ModifierElement> ZXColumnAlignment(
    const ZXValue<Alignment::Horizontal>& alignment) {
  static const ModifierElementName name(kColumn.alignment_key);
  return internal::MakeParentData(name, alignment);
}

std::unique_ptr<ModifierElement> ZXColumnWeight(const ZXValue<double>& weight) {
  static const ModifierElementName name(kColumn.weight_key);
  return internal::MakeParentData(name, weight);
}

// Takes its key from the same table as the alignment and weight elements, each of which has a key
// of its own, so one child can carry all three.
std::unique_ptr<ModifierElement> ZXColumnMeasurePriority(const ZXValue<int>& priority) {
  static const ModifierElementName name(kColumn.priority_key);
  return internal::MakeParentData(name, priority);
}
