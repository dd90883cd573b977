/*
 * Drives a scrollbar for a list that is known only by its visible items and its total count. The
 * average extent of the visible items stands for all of them; from it come the range, the thumb
 * length and the thumb offset, which are derived anew from the state and the viewport. In the
 * other direction, DragTarget turns a thumb movement into an item index and an offset, and moves
 * nothing itself.
 */
#include "framework/zxui/ui/layout/scroll/zx_fast_scrollbar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/theme/zx_theme.h"
#include "zxui/foundation/scroll/zx_scrollbar_thumb.h"

namespace zxui {
namespace {

double VisibleCount(const FastScrollbarState& state) {
  return static_cast<double>(state.end_index) - state.start_index + 1;
}

double AverageExtent(const FastScrollbarState& state, double viewport) {
  // With a viewport of 500, items 3 to 8, a start_offset of -40 and an end_exceed of 60, 600 over
  // 6 items gives 100.
  return (viewport - state.start_offset + state.end_exceed) / VisibleCount(state);
}

bool IsAllShown(const FastScrollbarState& state) {
  // An empty list counts as all shown, which keeps the functions below from dividing by what may
  // be zero items.
  return state.total == 0 ||
         (VisibleCount(state) == state.total && state.start_offset == 0 && state.end_exceed == 0);
}

double RangeOf(const FastScrollbarState& state, double viewport) {
  return IsAllShown(state) ? 0 : AverageExtent(state, viewport) * state.total - viewport;
}

double ThumbLengthOf(const FastScrollbarState& state, double viewport) {
  return IsAllShown(state) ? 0 : thumb::Length(viewport, RangeOf(state, viewport));
}

double ThumbOffsetOf(const FastScrollbarState& state, double viewport, bool enabled) {
  if (!enabled || IsAllShown(state)) return 0;
  // With an average of 100, first item 3 and a start_offset of -40, this is 340. Once the last
  // item is fully shown it equals the range, because the average was taken from the same viewport.
  const double scrolled = state.start_index * AverageExtent(state, viewport) - state.start_offset;
  const double length = ThumbLengthOf(state, viewport);
  return std::min(thumb::Position(scrolled, RangeOf(state, viewport), viewport, length),
                  viewport - length);
}

}  // namespace

FastScrollbarState FastScrollbarState::From(const Variant& variant) {
  return {variant.GetInt32("start_index"), variant.GetDouble("start_offset"),
          variant.GetInt32("end_index"), variant.GetDouble("end_exceed"),
          variant.GetUint32("total")};
}

Variant FastScrollbarState::ToVariant() const {
  return VariantMap{{"start_index", start_index},
                    {"start_offset", start_offset},
                    {"end_index", end_index},
                    {"end_exceed", end_exceed},
                    {"total", total}};
}

FastScrollbarControllerImpl::FastScrollbarControllerImpl(ZXValue<FastScrollbarState> state,
                                                         ScrollOrientation orientation,
                                                         ZXValue<bool> enabled)
    : BaseScrollbarController(orientation, std::move(enabled)), state_(std::move(state)) {
  thumb_length_ = state_.Zip(viewport_length_.AsValue(), ThumbLengthOf);
  scroll_range_ = state_.Zip(viewport_length_.AsValue(), RangeOf);
}

ZXValue<double> FastScrollbarControllerImpl::ComputeScrollBarState() const {
  return ZXOperators::Zip(state_, viewport_length_.AsValue(), enabled_, ThumbOffsetOf);
}

ScrollbarDragTarget FastScrollbarControllerImpl::DragTarget(double delta) {
  const FastScrollbarState state = state_.SnapshotValue();
  const double extent = AverageExtent(state, viewport_length_.SnapshotValue());
  const double position = state.start_offset - ContentDeltaOf(delta);
  // Guarded on purpose: an empty list or an unmeasured extent would give a position of NaN.
  const bool can_estimate = state.total > 0 && extent > 0 && std::isfinite(position / extent);
  if (!can_estimate) return {state.start_index, state.start_offset};

  // The first item changes when a gap would open before it, or when it would be out of sight.
  const bool keeps_first_item = position <= 0 && position >= -extent;
  // With an extent of 100, first item 3 at -40 and a content delta of 250, position is -290: two
  // items pass, which gives item 5 at -90.
  const double passed = keeps_first_item ? 0 : std::floor(-position / extent);
  // The index stays a double until both bounds are checked, so a far drag cannot overflow the cast
  // below.
  const double index = state.start_index + passed;
  if (index < 0) return {0, 0};
  if (index >= state.total) return {static_cast<int32_t>(state.total - 1), 0};
  return {static_cast<int32_t>(index), position + passed * extent};
}

ZXValue<Color> FastScrollbarControllerImpl::ThumbColor() const {
  const View* view = Scope<View>::Current();
  const bool themed =
      Theme::GetApplicationThemeData() || (view && view->EnvironmentGet<ThemeData>());
  // A list must not need a theme for its thumb to be seen.
  return themed ? Theme::Colors().GetOutlineSecondary() : ZXValue<Color>(thumb::kColor);
}

}  // namespace zxui
