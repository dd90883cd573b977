#pragma once

#include <memory>

#include "base/lifetime.h"
#include "framework/zxui/foundation/animation/zx_animation_controller.h"
#include "framework/zxui/foundation/interaction/zx_gesture_events.h"
#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/ui/layout/pager/zx_pager_state.h"
#include "zxui/ui/layout/pager/zx_pager_animation_spec.h"

namespace zxui {

class Owner;
class View;

// The one kind of pager state, with the side that the pager sees.
class PagerStateImpl final : public PagerState {
 public:
  PagerStateImpl(ZXValue<double> offset, ZXValue<PageItemIdList> page_ids,
                 OffsetCallback on_offset_change, PageCallback on_page_change);
  ~PagerStateImpl() override { StopAnimation(); }

  // Makes `pager` the view that gives the state its density and its frames.
  void SetView(View& pager, ZXValue<bool> user_swiping_enabled);
  // An animation rests while the view is not mounted.
  void OnOwnerChanged();

  // Each answers whether it consumed the event.
  bool OnDown(const DownEvent& event);
  bool OnDrag(const DragEvent& event);
  bool OnUp();
  // Animates to the page that a release at this velocity chooses; false if there is no need.
  bool Settle(double velocity);

  // PagerState.
  void AnimateScrollToPage(uint32_t page, bool only_start_and_end) override;
  void ScrollToPage(uint32_t page) override { RequestOffset(page); }
  double ScrollBy(double delta) override;
  void SetPageWidth(double width) override { page_width_ = width; }
  bool IsPageReachable(uint32_t page) override;
  bool IsUserSwipingEnabled() override { return user_swiping_enabled_.SnapshotValue(); }
  ZXValue<double> CurrentOffset() override { return offset_; }
  ZXValue<uint32_t> PageCount() override { return page_count_; }
  ZXValue<PageItemIdList> PageIds() override { return page_ids_; }
  ZXValue<PageItemList> PageItems() override { return page_items_; }

 private:
  enum class DragDirection { kUndecided, kHorizontal, kVertical };

  ZXValue<PageItemList> ConstructPageItems() const;
  Owner* owner() const;
  double LastPage() const;
  void RequestOffset(double offset);
  DragDirection DecideDragDirection() const;
  void PostAnimation();
  void OnAnimationFinished();
  void StopAnimation();
  void CancelAnimation();

  base::WeakRef<View> view_;
  const ZXValue<double> offset_;
  const ZXValue<PageItemIdList> page_ids_;
  // Null unless an animation is under way.
  const ZXMutableValue<std::shared_ptr<PagerAnimationSpec>> animation_spec_;
  const ZXValue<uint32_t> page_count_;
  const ZXValue<PageItemList> page_items_;
  ZXValue<bool> user_swiping_enabled_ = false;
  const OffsetCallback on_offset_change_;
  const PageCallback on_page_change_;
  double page_width_ = 0;

  Offset down_position_;
  Offset drag_position_;
  DragDirection drag_direction_ = DragDirection::kUndecided;

  ZXValue<double> animation_value_;
  std::unique_ptr<AnimationController> animation_controller_;
  PendingTask settle_task_;
};

}  // namespace zxui
