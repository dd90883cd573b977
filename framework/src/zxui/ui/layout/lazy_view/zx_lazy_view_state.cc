/*
 * Passes queries and scroll commands to the attached lazy view, and turns the view's reports into
 * observable values and callbacks. While detached, queries give 0 or null and commands are
 * dropped. The two Invoke methods compare a report with the last one kept and stay silent when
 * nothing relevant has changed.
 */
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view_state.h"

#include <utility>

#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view.h"

namespace zxui {

LazyViewState::LazyViewState(Callbacks callbacks) : callbacks_(std::move(callbacks)) {}

unsigned LazyViewState::TotalItemsCount() const {
  return IsAttached() ? Current()->item_count() : 0;
}

std::shared_ptr<BeyondBoundsInfo> LazyViewState::GetBeyondBoundsInfo() const {
  return IsAttached() ? Current()->GetBeyondsLayoutInfo() : nullptr;
}

void LazyViewState::ScrollBy(double delta, bool smooth) {
  if (IsAttached()) Current()->ScrollBy(delta, smooth);
}

void LazyViewState::ScrollTo(unsigned index, double offset, bool smooth) {
  if (IsAttached()) Current()->ScrollTo(index, offset, smooth);
}

void LazyViewState::PauseDataBinding() {
  if (IsAttached()) Current()->EnableDataBinding(false);
}

void LazyViewState::ResumeDataBinding() {
  if (IsAttached()) Current()->EnableDataBinding(true);
}

void LazyViewState::InvokeScrollStatusChanged(const LazyViewAnchorInfo& anchor,
                                              const LazyViewScrollRange& range) {
  if (!IsAttached()) return;
  const bool at_start = range.StartsAt(anchor);
  const bool at_end = range.EndsAt(anchor);
  // Items that come or go after the last visible one move the end while the anchor stays; on
  // purpose the end state follows them, so that appending at the end is reported.
  const bool end_moved = at_end != reached_end_ && anchor.last_index >= 0;
  // Say 10 items end at last_index 9 and 5 more are appended: the anchor is equal, but at_end
  // turns false against a true reached_end_, so the report goes on and on_status_changed gets a
  // count of 15.
  if (anchor.IsEqual(last_anchor_) && !end_moved) return;

  const unsigned count = TotalItemsCount();
  const bool arrived_at_start = at_start && !reached_start_;
  const bool arrived_at_end = at_end && !reached_end_;
  const bool status_changed = count != last_item_count_ || anchor.index != last_anchor_.index ||
                              anchor.last_index != last_anchor_.last_index ||
                              at_start != reached_start_ || at_end != reached_end_;
  // Stored before any observer or callback runs, because those may scroll and report again; the
  // nested report then compares with this one.
  last_anchor_ = anchor;
  last_item_count_ = count;
  reached_start_ = at_start;
  reached_end_ = at_end;

  // Set even if both indices, the count and the edges are as before, a case in which
  // on_status_changed is not called.
  anchor_info_.Set(anchor);
  if (arrived_at_start && callbacks_.on_reach_start) callbacks_.on_reach_start();
  did_reach_start_.SetIfNotEqual(at_start);
  if (arrived_at_end && callbacks_.on_reach_end) callbacks_.on_reach_end();
  did_reach_end_.SetIfNotEqual(at_end);
  if (status_changed && callbacks_.on_status_changed) {
    callbacks_.on_status_changed(anchor.index, anchor.last_index, count, at_start, at_end);
  }
}

void LazyViewState::InvokeScrollStateChanged(ScrollState state) {
  if (std::exchange(last_scroll_state_, state) == state) return;
  if (callbacks_.on_scroll_state_changed) callbacks_.on_scroll_state_changed(this, state);
  // The callback may have scrolled, and so brought a newer state.
  scroll_state_.SetIfNotEqual(last_scroll_state_);
}

}  // namespace zxui
