#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/graphics/geometry/zx_alignment.h"
#include "framework/zxui/foundation/graphics/geometry/zx_arrangement.h"
#include "framework/zxui/foundation/view/zx_natural_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

class RowColumnMeasurePolicy;

// The modifier of `ZXColumn`.
class ColumnModifier : public ModifierT<ColumnModifier> {
 public:
  KELMAR_MODIFIER_HOST(ColumnModifier);
};

// Lays its children out one below the other.
class Column : public ContentableNaturalView {
 public:
  Column(const ZXValue<Arrangement>& arrangement, const ZXValue<Alignment::Horizontal>& alignment,
         ColumnModifier&& modifier, std::function<void()> content, ZXEnvironmentObject environment);

 protected:
  MeasureResult PerformMeasure(Measurables* children, const Constraints& constraints) override;
  double PerformMeasureNegotiation(Measurables* children, NegotiationMode mode,
                                   double size) override;

 private:
  RowColumnMeasurePolicy PolicyFor(const Measurables& children) const;

  // The arrangement and the alignment, once read, when they are constants.
  mutable Arrangement constant_arrangement_;
  mutable AlignmentHandle constant_alignment_{AlignmentType::kCustom, nullptr};
  mutable bool arrangement_kept_ = false;
  mutable bool alignment_kept_ = false;
};

}  // namespace zxui

// Makes a column. By default its children are packed at the top and aligned at the start.
zxui::Column& ZXColumn(const ZXValue<zxui::Arrangement>& arrangement,
                       const ZXValue<zxui::Alignment::Horizontal>& alignment,
                       zxui::ColumnModifier&& modifier, std::function<void()> content,
                       ZXEnvironmentObject environment = {});
zxui::Column& ZXColumn(const ZXValue<zxui::Arrangement>& arrangement,
                       const ZXValue<zxui::Alignment::Horizontal>& alignment,
                       std::function<void()> content, ZXEnvironmentObject environment = {});
zxui::Column& ZXColumn(const ZXValue<zxui::Arrangement>& arrangement,
                       zxui::ColumnModifier&& modifier, std::function<void()> content,
                       ZXEnvironmentObject environment = {});
zxui::Column& ZXColumn(const ZXValue<zxui::Arrangement>& arrangement, std::function<void()> content,
                       ZXEnvironmentObject environment = {});
zxui::Column& ZXColumn(zxui::ColumnModifier&& modifier, std::function<void()> content,
                       ZXEnvironmentObject environment = {});
zxui::Column& ZXColumn(std::function<void()> content, ZXEnvironmentObject environment = {});

// The methods of `ColumnChildModifier` ("zx_column_child_modifier.h") as elements, for the `Then`
// of any modifier.
std::unique_ptr<zxui::ModifierElement> ZXColumnAlignment(
    const ZXValue<zxui::Alignment::Horizontal>& alignment);
std::unique_ptr<zxui::ModifierElement> ZXColumnWeight(const ZXValue<double>& weight);
std::unique_ptr<zxui::ModifierElement> ZXColumnMeasurePriority(const ZXValue<int>& priority);
