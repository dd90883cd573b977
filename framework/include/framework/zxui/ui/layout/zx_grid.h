#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/graphics/geometry/zx_arrangement.h"
#include "framework/zxui/foundation/view/zx_natural_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

// The modifier of `ZXGrid`.
class GridModifier : public ModifierT<GridModifier> {
 public:
  KELMAR_MODIFIER_HOST(GridModifier);

  // The gap between rows.
  GridModifier RowMargin(const ZXValue<Dp>& margin) &&;
  // Gives all children of a row one height: the largest that any of them asks for in that mode.
  GridModifier RowHeightNegotiation(const ZXValue<SizeNegotiationMode>& mode) &&;
};

// What a child says to its grid. The child adds it to its own modifier with `CopyWith`.
class GridChildModifier : public ModifierT<GridChildModifier> {
 public:
  KELMAR_MODIFIER_HOST(GridChildModifier);

  // How many columns the child may take; the default is 1.
  GridChildModifier SpanSize(const ZXValue<unsigned>& span) &&;
};

// Fills rows of `span_count` equal columns with its children. Those for which no height is left are
// neither measured nor placed.
class Grid : public ContentableNaturalView {
 public:
  // `row_height_negotiation` holds null for rows that are as high as their highest child.
  Grid(const ZXValue<Arrangement>& arrangement, const ZXValue<Dp>& row_margin,
       ZXObservableObject row_height_negotiation, const ZXValue<unsigned>& span_count,
       GridModifier&& modifier, std::function<void()> content, ZXEnvironmentObject environment);

 protected:
  MeasureResult PerformMeasure(Measurables* children, const Constraints& constraints) override;
};

}  // namespace zxui

// Makes a grid. `arrangement` spreads the children of each row over the grid's width; by default it
// packs them at the start. Its gap is not taken off the width of the columns.
zxui::Grid& ZXGrid(const ZXValue<unsigned>& span_count,
                   const ZXValue<zxui::Arrangement>& arrangement, zxui::GridModifier&& modifier,
                   std::function<void()> content, ZXEnvironmentObject environment = {});
zxui::Grid& ZXGrid(const ZXValue<unsigned>& span_count,
                   const ZXValue<zxui::Arrangement>& arrangement, std::function<void()> content,
                   ZXEnvironmentObject environment = {});
zxui::Grid& ZXGrid(const ZXValue<unsigned>& span_count, zxui::GridModifier&& modifier,
                   std::function<void()> content, ZXEnvironmentObject environment = {});
zxui::Grid& ZXGrid(const ZXValue<unsigned>& span_count, std::function<void()> content,
                   ZXEnvironmentObject environment = {});

// `GridChildModifier::SpanSize` as an element, for the `Then` of any modifier.
std::unique_ptr<zxui::ModifierElement> ZXGridSpanSize(const ZXValue<unsigned>& span);
