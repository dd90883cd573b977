#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_scroll_controller.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_scroll_position.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view_partner.h"

namespace zxui {

class BeyondBoundsInfo;

// The client's handle on one lazy list or grid: pass it to the view function and keep it, to watch
// the position and to scroll. Without a view it keeps its last values and ignores commands.
class LazyViewState : public LazyViewPartner {
 public:
  using ScrollState = LazyScrollController::ScrollState;

  // Any may be empty. They may scroll or change the data, which takes effect after the running
  // layout.
  struct Callbacks {
    // One of the arguments has changed.
    std::function<void(int index, int last_index, unsigned item_count, bool reached_start,
                       bool reached_end)>
        on_status_changed;
    // Once for each arrival.
    std::function<void()> on_reach_start;
    std::function<void()> on_reach_end;
    std::function<void(LazyViewState*, ScrollState)> on_scroll_state_changed;
  };

  explicit LazyViewState(Callbacks callbacks = {});

  ZXValue<LazyViewAnchorInfo> anchor_info() const { return anchor_info_; }
  ZXValue<bool> did_reach_start() const { return did_reach_start_; }
  ZXValue<bool> did_reach_end() const { return did_reach_end_; }
  ZXValue<ScrollState> scroll_state() const { return scroll_state_; }

  int GetFirstVisiblePos() const { return last_anchor_.index; }
  // -1 while no item is shown.
  int GetLastVisiblePos() const { return last_anchor_.last_index; }
  // 0 and null without a view.
  unsigned TotalItemsCount() const;
  std::shared_ptr<BeyondBoundsInfo> GetBeyondBoundsInfo() const;

  // In pixels; a positive delta scrolls toward the end.
  void ScrollBy(double delta, bool smooth = false);
  // Puts the item's leading edge `offset` pixels after the start of the viewport, as far as the
  // ends of the content allow.
  void ScrollTo(unsigned index, double offset = 0, bool smooth = false);

  // While paused, a reused item goes on showing its old data, which makes fast scrolling cheap.
  void PauseDataBinding();
  void ResumeDataBinding();

 private:
  friend class LazyView;

  void InvokeScrollStatusChanged(const LazyViewAnchorInfo& anchor,
                                 const LazyViewScrollRange& range);
  void InvokeScrollStateChanged(ScrollState state);

  const Callbacks callbacks_;
  LazyViewAnchorInfo last_anchor_;
  ScrollState last_scroll_state_ = ScrollState::kIdle;
  bool reached_start_ = false;
  bool reached_end_ = false;
  unsigned last_item_count_ = 0;
  const ZXMutableValue<LazyViewAnchorInfo> anchor_info_;
  const ZXMutableValue<bool> did_reach_start_;
  const ZXMutableValue<bool> did_reach_end_;
  const ZXMutableValue<ScrollState> scroll_state_;
};

}  // namespace zxui
