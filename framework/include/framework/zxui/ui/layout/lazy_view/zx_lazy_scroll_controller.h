#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/lifetime.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_scroll_position.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view_partner.h"

namespace zxui {

class AnimationController;
class ScrollStateManager;

// Keeps the scroll position of one lazy view: the requests that wait for the next fill, and what
// the last fill made of them. Client code scrolls through `LazyViewState`.
class LazyScrollController : public LazyViewPartner {
 public:
  enum class ScrollState : int32_t { kIdle = 0, kScrolling = 1, kFastScrolling = 2 };
  using enum ScrollState;

  struct Callbacks {
    // After every update of the view.
    std::function<void(int index, double offset, int last_index, double last_offset,
                       unsigned item_count)>
        on_scroll_status_changed;
    std::function<void(ScrollState)> on_scroll_state_changed;
  };

  explicit LazyScrollController(Callbacks callbacks = {});
  ~LazyScrollController() override;

  // A positive delta scrolls toward the end. Answers how far the content has followed by now, which
  // for a smooth scroll is 0. Both cancel a smooth scroll that is under way.
  double ScrollBy(double delta, bool smooth);
  void ScrollTo(unsigned index, double offset, bool smooth);

  const LazyViewAnchorInfo& AnchorInfo() const { return anchor_info_; }
  const LazyViewScrollRange& ScrollRange() const { return scroll_range_; }

  // For layout managers: the pending requests, and the outcome of a fill. The two updates answer
  // whether anything changed.
  double ScrolledValue() const { return scrolled_value_; }
  const LazyViewScrollIntent& ScrollIntent() const { return scroll_intent_; }
  void ConsumeScrolledValue(double consumed);
  void ConsumeScrollIntent() { scroll_intent_ = {}; }
  bool UpdateAnchorInfo(const LazyViewAnchorInfo& info);
  bool UpdateScrollRange(const LazyViewScrollRange& range);
  void ResetScrollRange();
  void EnsureAnchorInBounds();

 protected:
  void OnLazyViewAttached(LazyView* view) override;
  void OnLazyViewDetached() override;

 private:
  friend class LazyLayoutManager;
  friend class LazyView;

  void Reset();
  void ResetAnchorInfo() { anchor_info_ = {}; }
  void CancelLastSmoothScroll();
  void NotifyScrollStatusChanged(const LazyViewAnchorInfo& info);
  void NotifyScrollStateChanged(ScrollState state);

  double PreprocessScrollValue(double delta) const;
  void InnerScrollBy(double delta);
  void InnerScrollTo(unsigned index, double offset);
  void ApplyRequest(double distance);
  void SmoothScrollTo(unsigned index, double offset);
  void ExecuteSmoothScroll(double distance, std::function<void()> finish);

  const Callbacks callbacks_;
  LazyViewAnchorInfo anchor_info_;
  double scrolled_value_ = 0;
  double consumed_value_ = 0;
  bool scroll_range_dirty_ = true;
  LazyViewScrollRange scroll_range_;
  LazyViewScrollIntent scroll_intent_;
  const std::unique_ptr<ScrollStateManager> scroll_state_manager_;
  ZXValue<ScrollState> scroll_state_value_;
  double smooth_scroll_progress_ = 0;
  ZXValue<double> smooth_scroll_value_;
  std::unique_ptr<AnimationController> smooth_scroll_controller_;
  base::Lifetime lifetime_;
};

}  // namespace zxui
