/*
 * Lays children out in rows of span_count equal columns. Grid keeps its settings as properties and
 * reads them anew for each measure, which a GridMeasurePolicy made for that pass carries out. The
 * policy collects children into the open row, measures that row when it closes, and records each
 * child with the row's top. Horizontal positions come last, since they depend on the grid's final
 * width. The ZXGrid overloads fill in defaults and lead to the one that moves the row settings
 * from the modifier to the grid.
 */
#include "framework/zxui/ui/layout/zx_grid.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "framework/zxui/foundation/modifier/sizing/zx_parent_data_elements.h"
#include "zxui/foundation/modifier/sizing/zx_measure_steps.h"
#include "zxui/ui/layout/zx_positioned_children.h"

namespace zxui {
namespace {

constexpr char kArrangement[] = "grid.arrangement";
constexpr char kSpanCount[] = "grid.span_count";
constexpr char kRowMargin[] = "grid.row_margin";
constexpr char kRowHeightNegotiation[] = "grid.row_height_negotiation";

struct GridSettings {
  Arrangement arrangement;
  // With zero columns no child is added, which also keeps Add from dividing by zero.
  uint32_t span_count = 0;
  double row_margin = 0;  // pixels
  std::optional<NegotiationMode> row_height_negotiation;
};

// Null means that rows are not negotiated: their children are then measured without a common
// height. Any mode other than kMax asks for the least height.
std::optional<NegotiationMode> HeightNegotiationFrom(const Variant& mode) {
  if (mode.IsNull()) return std::nullopt;
  return mode.AsEnum<SizeNegotiationMode>() == SizeNegotiationMode::kMax
             ? NegotiationMode::kMaxHeight
             : NegotiationMode::kMinHeight;
}

// One measure pass of a grid. Each row is measured as soon as it is full.
class GridMeasurePolicy {
 public:
  GridMeasurePolicy(const GridSettings& settings, const Constraints& constraints)
      : settings_(settings), constraints_(constraints) {}

  // Callable on a temporary only, because the pass moves placed_ out and leaves the policy spent.
  MeasureResult PerformMeasure(const Measurables& children) && {
    placed_.reserve(children.Size());
    children.InterruptibleForEach([this](Measurable* child) {
      // Only closed rows count towards the used height, so a row that has been started can still
      // take children. The epsilon keeps a rounding remainder from passing for room.
      const bool out_of_room =
          settings_.span_count == 0 || HeightLeft() <= std::numeric_limits<double>::epsilon();
      if (!out_of_room) Add(child);
      return out_of_room;
    });
    // The last row may be only partly filled, and would otherwise never be measured.
    CloseRow();

    // Each closed row added a margin, and the one after the last row is not part of the grid. Two
    // rows 50 high with a margin of 10 use 120, which gives a height of 110.
    const double height = row_ends_.empty() ? 0 : used_height_ - settings_.row_margin;
    const ZXPSize size = Coerce({widest_row_, height}, constraints_);
    ArrangeRows(size.width);
    return LayoutChildren(size, std::move(placed_));
  }

 private:
  struct Cell {
    Measurable* child;
    double width;  // of the columns that it spans
  };

  // The margin after a row can take the used height past the maximum, hence the floor of zero.
  double HeightLeft() const { return std::max(constraints_.max_height - used_height_, 0.0); }

  void Add(Measurable* child) {
    const uint32_t span = child->ReadLayoutParameters(
        [](const LayoutParameters& parameters) { return parameters.grid_span_size; });
    // A child that does not fit starts a new row, and the columns left over stay empty. With 4
    // columns, a span of 3 followed by one of 2 makes 5, so the first row closes with one column
    // unused.
    if (span_sum_ + span > settings_.span_count) CloseRow();
    // With a maximum width of 300 and 3 columns, a span of 2 gets 2 * 300 / 3 = 200.
    row_.push_back({child, span * constraints_.max_width / settings_.span_count});
    span_sum_ += span;
    // Closing a full row at once updates the used height before the next child is checked for
    // room.
    if (span_sum_ == settings_.span_count) CloseRow();
  }

  // Asks every child of the row for its height at its own cell width and takes the largest answer.
  std::optional<double> NegotiateRowHeight() const {
    if (!settings_.row_height_negotiation) return std::nullopt;
    double height = 0;
    for (const auto& [child, width] : row_) {
      height =
          std::max(height, child->MeasureNegotiation(*settings_.row_height_negotiation, width));
    }
    return height;
  }

  void CloseRow() {
    // The final call finds no open row if the last child filled one. Going on would make
    // row_.size() - 1 wrap around and would add a margin for a row that does not exist.
    if (row_.empty()) return;
    const std::optional<double> exact_height = NegotiateRowHeight();
    double width = settings_.arrangement.space.ToPx() * static_cast<double>(row_.size() - 1);
    double tallest = 0;
    for (const Cell& cell : row_) {
      // A negotiated height is both minimum and maximum, so that the whole row is offered the same
      // height. Otherwise a child may take anything up to the height left.
      Placeable placeable = cell.child->Measure(
          {0, cell.width, exact_height.value_or(0), exact_height.value_or(HeightLeft())});
      width += placeable.GetWidth();
      tallest = std::max(tallest, placeable.GetHeight());
      // The used height is still the top of this row here, so it must not be advanced before the
      // loop ends. The x offset stays 0 until ArrangeRows.
      placed_.push_back({std::move(placeable), {0, used_height_}});
    }

    // Cells 100, 100 and 100 wide with a space of 10 add up to 320, which counts as 300 if that is
    // the maximum.
    widest_row_ = std::max(widest_row_, std::min(width, constraints_.max_width));
    used_height_ +=
        exact_height.value_or(std::min(tallest, constraints_.max_height)) + settings_.row_margin;
    // Ends are exclusive: rows of 3 and 2 children give 3 and 5, hence the ranges 0 to 2 and 3 to
    // 4.
    row_ends_.push_back(placed_.size());
    row_.clear();
    span_sum_ = 0;
  }

  void ArrangeRows(double grid_width) {
    std::vector<double> positions;
    size_t begin = 0;
    for (const size_t end : row_ends_) {
      // Stays valid because placed_ no longer grows once the rows are being arranged.
      PositionedChild* const row = &placed_[begin];
      positions.assign(end - begin, 0);
      const auto width_of = [row](size_t i) { return row[i].placeable.GetWidth(); };
      settings_.arrangement.Arrange(grid_width, {positions.size(), width_of}, positions);
      for (size_t i = 0; i < positions.size(); ++i) row[i].offset.x = positions[i];
      begin = end;
    }
  }

  const GridSettings settings_;
  const Constraints constraints_;

  std::vector<Cell> row_;  // the one being filled
  // Wider than a span, so that adding one does not wrap around before the comparison with the span
  // count.
  uint64_t span_sum_ = 0;

  std::vector<PositionedChild> placed_;  // the children of the closed rows
  std::vector<size_t> row_ends_;         // indices into those
  double used_height_ = 0;               // with a margin after every row
  double widest_row_ = 0;
};

}  // namespace

class SpanSizeModifierElement : public ParentDataModifierElement {
  using ParentDataModifierElement::ParentDataModifierElement;
};

KELMAR_DEFINE_MODIFIER_HOST(GridModifier);
KELMAR_DEFINE_MODIFIER_HOST(GridChildModifier);

GridModifier GridModifier::RowMargin(const ZXValue<Dp>& margin) && {
  return ThenProperty(kRowMargin, margin, ModifierElement::kPropertyAffectsMeasure);
}

GridModifier GridModifier::RowHeightNegotiation(const ZXValue<SizeNegotiationMode>& mode) && {
  return ThenProperty(kRowHeightNegotiation, mode, ModifierElement::kPropertyAffectsMeasure);
}

GridChildModifier GridChildModifier::SpanSize(const ZXValue<unsigned>& span) && {
  return Then(std::make_unique<SpanSizeModifierElement>(kGridSpanSizeKey, span));
}

Grid::Grid(const ZXValue<Arrangement>& arrangement, const ZXValue<Dp>& row_margin,
           ZXObservableObject row_height_negotiation, const ZXValue<unsigned>& span_count,
           GridModifier&& modifier, std::function<void()> content, ZXEnvironmentObject environment)
    : ContentableNaturalView(std::move(modifier), std::move(content), std::move(environment)) {
  SetProperty(kArrangement, arrangement);
  SetProperty(kSpanCount, span_count);
  SetProperty(kRowMargin, row_margin);
  SetProperty(kRowHeightNegotiation, std::move(row_height_negotiation));
}

MeasureResult Grid::PerformMeasure(Measurables* children, const Constraints& constraints) {
  const GridSettings settings{
      .arrangement = Arrangement::From(GetProperty(kArrangement).Value()),
      .span_count = GetProperty(kSpanCount).Value().AsUint32(),
      .row_margin = Dp::From(GetProperty(kRowMargin).Value()).ToPx(),
      .row_height_negotiation = HeightNegotiationFrom(GetProperty(kRowHeightNegotiation).Value()),
  };
  return GridMeasurePolicy(settings, constraints).PerformMeasure(*children);
}

}  // namespace zxui

using namespace zxui;

Grid& ZXGrid(const ZXValue<unsigned>& span_count, const ZXValue<Arrangement>& arrangement,
             GridModifier&& modifier, std::function<void()> content,
             ZXEnvironmentObject environment) {
  // Both row settings are taken out before the modifier is handed on, as the grid keeps them as
  // its own properties. Without a margin, rows touch.
  const ZXValue<Dp> row_margin =
      modifier.RemovePropertyInternal(kRowMargin, ZXValue<Dp>(Dp::Zero()));
  ZXObservableObject negotiation = modifier.RemovePropertyOrNull(kRowHeightNegotiation);
  return ZXMake<Grid>(arrangement, row_margin, std::move(negotiation), span_count,
                      std::move(modifier), std::move(content), std::move(environment));
}

Grid& ZXGrid(const ZXValue<unsigned>& span_count, const ZXValue<Arrangement>& arrangement,
             std::function<void()> content, ZXEnvironmentObject environment) {
  return ZXGrid(span_count, arrangement, GridModifier(), std::move(content),
                std::move(environment));
}

Grid& ZXGrid(const ZXValue<unsigned>& span_count, GridModifier&& modifier,
             std::function<void()> content, ZXEnvironmentObject environment) {
  return ZXGrid(span_count, Arrangement::Start(), std::move(modifier), std::move(content),
                std::move(environment));
}

Grid& ZXGrid(const ZXValue<unsigned>& span_count, std::function<void()> content,
             ZXEnvironmentObject environment) {
  return ZXGrid(span_count, GridModifier(), std::move(content), std::move(environment));
}

std::unique_ptr<ModifierElement> ZXGridSpanSize(const ZXValue<unsigned>& span) {
  static const ModifierElementName name(kGridSpanSizeKey);
  return internal::MakeParentData(name, span);
}
