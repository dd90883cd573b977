#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/graphics/geometry/zx_alignment.h"
#include "framework/zxui/foundation/graphics/geometry/zx_arrangement.h"
#include "framework/zxui/foundation/view/zx_natural_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

class RowColumnMeasurePolicy;

// The modifier of `ZXRow`.
class RowModifier : public ModifierT<RowModifier> {
 public:
  KELMAR_MODIFIER_HOST(RowModifier);
};

// Lays its children out side by side, from the start to the end.
class Row : public ContentableNaturalView {
 public:
  Row(const ZXValue<Arrangement>& arrangement, const ZXValue<Alignment::Vertical>& alignment,
      RowModifier&& modifier, std::function<void()> content, ZXEnvironmentObject environment);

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

// Makes a row. By default its children are packed at the start and aligned at the top.
zxui::Row& ZXRow(const ZXValue<zxui::Arrangement>& arrangement,
                 const ZXValue<zxui::Alignment::Vertical>& alignment, zxui::RowModifier&& modifier,
                 std::function<void()> content, ZXEnvironmentObject environment = {});
zxui::Row& ZXRow(const ZXValue<zxui::Arrangement>& arrangement,
                 const ZXValue<zxui::Alignment::Vertical>& alignment, std::function<void()> content,
                 ZXEnvironmentObject environment = {});
zxui::Row& ZXRow(const ZXValue<zxui::Arrangement>& arrangement, zxui::RowModifier&& modifier,
                 std::function<void()> content, ZXEnvironmentObject environment = {});
zxui::Row& ZXRow(const ZXValue<zxui::Arrangement>& arrangement, std::function<void()> content,
                 ZXEnvironmentObject environment = {});
zxui::Row& ZXRow(const ZXValue<zxui::Alignment::Vertical>& alignment, zxui::RowModifier&& modifier,
                 std::function<void()> content, ZXEnvironmentObject environment = {});
zxui::Row& ZXRow(const ZXValue<zxui::Alignment::Vertical>& alignment, std::function<void()> content,
                 ZXEnvironmentObject environment = {});
zxui::Row& ZXRow(zxui::RowModifier&& modifier, std::function<void()> content,
                 ZXEnvironmentObject environment = {});
zxui::Row& ZXRow(std::function<void()> content, ZXEnvironmentObject environment = {});

// The methods of `RowChildModifier` ("zx_row_child_modifier.h") as elements, for the `Then` of any
// modifier.
std::unique_ptr<zxui::ModifierElement> ZXRowAlignment(
    const ZXValue<zxui::Alignment::Vertical>& alignment);
std::unique_ptr<zxui::ModifierElement> ZXRowWeight(const ZXValue<double>& weight);
std::unique_ptr<zxui::ModifierElement> ZXRowMeasurePriority(const ZXValue<int>& priority);
