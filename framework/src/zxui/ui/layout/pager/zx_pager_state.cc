/*
 * Keeps a pager's offset, counted in pages, together with the slots of its pages and the gestures
 * and animations that move them. PagerStateImpl does not write the offset itself: drags, jumps and
 * animation steps go through RequestOffset, whose callback must update the offset value for
 * anything to move. A gesture runs from OnDown through OnDrag to OnUp or Settle, which picks a
 * page and animates to it. The animation's spec then decides the slots until it finishes or is
 * cancelled.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "framework/zxui/foundation/animation/zx_animation_curves.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/foundation/view/zx_view.h"
#include "zxui/ui/layout/pager/zx_pager_state_impl.h"

namespace zxui {
namespace {

constexpr uint64_t kAnimationMs = 300;
constexpr double kAnimationEnd = 1;
constexpr Dp kTouchSlop = 8;
// A drag steeper than this is not taken for a sideways one.
constexpr double kMaxSwipeSlope = 0.5;
constexpr double kMinFlingDistance = 25;
constexpr double kMinFlingVelocity = 400;
constexpr double kSettledWithin = 0.001;

PageItemIdList NumberedIds(uint32_t count) {
  PageItemIdList list;
  list.ids.reserve(count);
  for (uint32_t page = 0; page < count; ++page) list.ids.push_back(std::to_string(page));
  return list;
}

uint32_t CountIds(const PageItemIdList& list) { return static_cast<uint32_t>(list.ids.size()); }

}  // namespace

std::shared_ptr<PagerState> PagerState::Create(const ZXValue<uint32_t>& page_count,
                                               PageCallback on_page_change,
                                               OffsetCallback on_offset_change) {
  return Create(page_count.Map(NumberedIds), std::move(on_page_change),
                std::move(on_offset_change));
}

std::shared_ptr<PagerState> PagerState::Create(ZXValue<PageItemIdList> page_ids,
                                               PageCallback on_page_change,
                                               OffsetCallback on_offset_change) {
  const ZXMutableValue<double> offset(0);
  auto move_and_report = [offset, report = std::move(on_offset_change)](double wanted) {
    // The value is set before the report, so a callback that reads the offset already sees the new
    // one.
    offset.Set(wanted);
    if (report) report(wanted);
  };
  return Create(std::move(page_ids), offset.AsValue(), std::move(move_and_report),
                std::move(on_page_change));
}

// Here the caller owns the offset: `on_offset_change` has to store what it is given in the value
// behind `offset`, or the pager stays put.
std::shared_ptr<PagerState> PagerState::Create(const ZXValue<uint32_t>& page_count,
                                               ZXValue<double> offset,
                                               OffsetCallback on_offset_change,
                                               PageCallback on_page_change) {
  return Create(page_count.Map(NumberedIds), std::move(offset), std::move(on_offset_change),
                std::move(on_page_change));
}

std::shared_ptr<PagerState> PagerState::Create(ZXValue<PageItemIdList> page_ids,
                                               ZXValue<double> offset,
                                               OffsetCallback on_offset_change,
                                               PageCallback on_page_change) {
  return std::make_shared<PagerStateImpl>(std::move(offset), std::move(page_ids),
                                          std::move(on_offset_change), std::move(on_page_change));
}

// page_items_ is built from offset_, page_ids_ and animation_spec_, so those three must stay
// declared before it in the class.
PagerStateImpl::PagerStateImpl(ZXValue<double> offset, ZXValue<PageItemIdList> page_ids,
                               OffsetCallback on_offset_change, PageCallback on_page_change)
    : offset_(std::move(offset)),
      page_ids_(std::move(page_ids)),
      page_count_(page_ids_.Map(CountIds)),
      page_items_(ConstructPageItems()),
      on_offset_change_(std::move(on_offset_change)),
      on_page_change_(std::move(on_page_change)) {}

ZXValue<PageItemList> PagerStateImpl::ConstructPageItems() const {
  const auto lay_out = [](double offset, PageItemIdList pages,
                          const std::shared_ptr<PagerAnimationSpec>& spec) {
    PageItemList list{{}, offset};
    list.items.reserve(pages.ids.size());
    // Pages that are not shown stay in the list with kNotShown as their slot, so an item's place
    // in the list is its page number.
    for (uint32_t page = 0; page < pages.ids.size(); ++page) {
      const double slot =
          spec ? spec->PagePosition(offset, page) : DefaultPagePosition(offset, page);
      list.items.push_back({std::move(pages.ids[page]), page, slot});
    }
    return list;
  };
  return ZXOperators::Zip(offset_, page_ids_, animation_spec_.AsValue(), lay_out);
}

void PagerStateImpl::SetView(View& pager, ZXValue<bool> user_swiping_enabled) {
  view_ = pager.AsWeak();
  user_swiping_enabled_ = std::move(user_swiping_enabled);
  OnOwnerChanged();
}

void PagerStateImpl::OnOwnerChanged() {
  if (!animation_controller_) return;
  animation_controller_->BindFrameScheduler(owner());
  // Without an owner the controller is kept but not started; a later call that finds an owner
  // starts it.
  if (owner()) animation_controller_->AnimateTo(kAnimationEnd);
}

Owner* PagerStateImpl::owner() const { return view_ ? view_->owner() : nullptr; }

// An empty pager counts as having one page, since 0 - 1 would wrap around in unsigned arithmetic.
double PagerStateImpl::LastPage() const { return std::max(page_count_.SnapshotValue(), 1u) - 1; }

void PagerStateImpl::RequestOffset(double offset) {
  // The copy keeps the callable alive while it runs, even if the callback releases the last
  // reference to this state.
  if (const OffsetCallback callback = on_offset_change_) callback(offset);
}

double PagerStateImpl::ScrollBy(double delta) {
  if (!IsUserSwipingEnabled()) return 0;
  const double current = offset_.SnapshotValue() * page_width_;
  // With three pages 400 wide and an offset of 1.5, a delta of 300 asks for 900, is held at 800
  // and returns the 200 that were used.
  const double wanted = std::max(std::min(current + delta, LastPage() * page_width_), 0.0);
  RequestOffset(page_width_ == 0 ? 0 : wanted / page_width_);
  return wanted - current;
}

bool PagerStateImpl::IsPageReachable(uint32_t page) {
  // With swiping off and the offset at 1.2, page 2 is the only reachable one.
  return page == std::ceil(offset_.SnapshotValue()) || IsUserSwipingEnabled();
}

void PagerStateImpl::AnimateScrollToPage(uint32_t page, bool only_start_and_end) {
  // The spec is fixed from the offset at this moment. The animation itself only runs a fraction
  // from 0 to 1, so a change takes the same time however far the target is.
  const auto spec = PagerAnimationSpec::Create(offset_.SnapshotValue(), page, only_start_and_end);
  std::shared_ptr<Animatable> fraction = Animatable::Create(
      Animation::CreateDPCurveAnimation(kAnimationMs, AnimationCurves::EaseInOut()),
      [this](Animatable*, AnimationState state, AnimationState) {
        if (state == AnimationState::kFinished) OnAnimationFinished();
      });
  fraction->SetInitValue(0.0);
  fraction->SetInitVelocity(0.0);

  StopAnimation();
  animation_value_ = fraction->AsObservable();
  animation_value_.AsObserver([this, spec](double done) { RequestOffset(spec->OffsetAt(done)); });
  animation_controller_ = AnimationController::Create(std::move(fraction));
  OnOwnerChanged();
  animation_spec_.Set(spec);
}

void PagerStateImpl::OnAnimationFinished() {
  // The animation is cleared away before the callback runs, so the callback may start a new one or
  // release this state. The page comes from where the offset ended, not from the page that was
  // asked for.
  const PageCallback callback = on_page_change_;
  const auto page = static_cast<uint32_t>(std::lround(offset_.SnapshotValue()));
  animation_controller_.reset();
  animation_spec_.Set(nullptr);
  if (callback) callback(page);
}

// The frame that led here may still hold the animatable, which then must not go on to finish.
void PagerStateImpl::StopAnimation() {
  // Moving the pointer out empties the member first, so code reached through Cancel finds no
  // animation under way.
  if (const auto controller = std::move(animation_controller_)) controller->Cancel();
}

void PagerStateImpl::CancelAnimation() {
  StopAnimation();
  settle_task_.Cancel();
  // The check avoids writing a value that page_items_ is derived from when nothing would change.
  if (animation_spec_.SnapshotValue()) animation_spec_.Set(nullptr);
}

bool PagerStateImpl::OnDown(const DownEvent& event) {
  down_position_ = event.position;
  drag_direction_ = DragDirection::kUndecided;
  // Without swiping no release would settle it, and the pager would stay between two pages.
  if (IsUserSwipingEnabled()) CancelAnimation();
  return false;
}

bool PagerStateImpl::OnDrag(const DragEvent& event) {
  drag_position_ = event.position;
  if (!IsUserSwipingEnabled()) return false;
  // Once a direction is chosen it holds until the next OnDown, so a vertical drag cannot turn into
  // a swipe midway.
  if (drag_direction_ == DragDirection::kUndecided) drag_direction_ = DecideDragDirection();
  if (drag_direction_ != DragDirection::kHorizontal) return false;
  ScrollBy(event.delta.x);
  return true;
}

PagerStateImpl::DragDirection PagerStateImpl::DecideDragDirection() const {
  const double dx = std::abs(drag_position_.x - down_position_.x);
  const double dy = std::abs(drag_position_.y - down_position_.y);
  const double slop = owner() ? kTouchSlop.ToPx(owner()) : kTouchSlop.value;
  // With a slop of 8, a move of 20 across and 9 down is horizontal, as 10 > 9. 20 and 12 is
  // vertical, and 9 and 6 stays undecided until the drag goes further.
  if (dx > slop && dx * kMaxSwipeSlope > dy) return DragDirection::kHorizontal;
  return dy > slop ? DragDirection::kVertical : DragDirection::kUndecided;
}

bool PagerStateImpl::OnUp() {
  // Settling is only posted, so a Settle with a real velocity that comes first replaces it through
  // CancelAnimation.
  if (IsUserSwipingEnabled() && !settle_task_.IsPending()) PostAnimation();
  return false;
}

void PagerStateImpl::PostAnimation() {
  settle_task_.Post([this] { Settle(0); });
}

bool PagerStateImpl::Settle(double velocity) {
  if (!IsUserSwipingEnabled()) return false;
  CancelAnimation();
  const double offset = offset_.SnapshotValue();
  const bool flung = std::abs(drag_position_.x - down_position_.x) > kMinFlingDistance &&
                     std::abs(velocity) > kMinFlingVelocity;
  // At 1.3 a fling of -600 goes to page 2 and one of 600 to page 1; a slow release rounds, here to
  // 1 as well.
  const double wanted = flung ? std::trunc(offset) + (velocity <= 0 ? 1 : 0) : std::round(offset);
  const double target = std::clamp(wanted, 0.0, LastPage());
  // When the offset is already there, no animation starts, and so OnAnimationFinished reports no
  // page.
  if (std::abs(offset - target) < kSettledWithin) return false;
  AnimateScrollToPage(static_cast<uint32_t>(target), false);
  return true;
}

}  // namespace zxui
