#include "framework/zxui/ui/layout/lazy_view/zx_lazy_scroll_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/animation/zx_animation_controller.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view.h"
#include "zxui/ui/layout/lazy_view/zx_scroll_state_manager.h"

namespace zxui {
namespace {

constexpr uint64_t kSmoothScrollDurationMs = 150;
constexpr double kMinScrollDelta = 1e-6;
constexpr char kNoHostMessage[] = "no host to execute scroll";

LazyViewScrollIntent ClampInto(const LazyViewScrollRange& range, LazyViewScrollIntent target) {
  // The further a list has scrolled, the smaller is the offset of its anchor.
  const auto progress = [](const LazyViewScrollIntent& at) {
    return std::pair(at.index, -at.offset);
  };
  const LazyViewScrollIntent start{range.start_index, range.start_offset};
  const LazyViewScrollIntent end{range.end_index, range.end_offset};
  if (progress(target) < progress(start)) return start;
  return progress(target) > progress(end) ? end : target;
}

}  // namespace

LazyScrollController::LazyScrollController(Callbacks callbacks)
    : callbacks_(std::move(callbacks)),
      scroll_state_manager_(std::make_unique<ScrollStateManager>()),
      scroll_state_value_(scroll_state_manager_->scroll_state()) {}

LazyScrollController::~LazyScrollController() = default;

double LazyScrollController::ScrollBy(double delta, bool smooth) {
  const auto alive = lifetime_.Watch();
  consumed_value_ = 0;
  CancelLastSmoothScroll();
  smooth ? ExecuteSmoothScroll(delta, nullptr) : InnerScrollBy(delta);
  return alive ? consumed_value_ : 0;
}

void LazyScrollController::ScrollTo(unsigned index, double offset, bool smooth) {
  CancelLastSmoothScroll();
  smooth ? SmoothScrollTo(index, offset) : InnerScrollTo(index, offset);
}

void LazyScrollController::InnerScrollBy(double delta) {
  if (std::isnan(delta) || std::abs(delta) < kMinScrollDelta) return;
  if (!IsAttached()) {
    KLOG(kError) << kNoHostMessage;
    return;
  }
  scrolled_value_ += delta;
  ApplyRequest(delta);
}

void LazyScrollController::InnerScrollTo(unsigned index, double offset) {
  if (!IsAttached() || index >= Current()->item_count()) return;
  scroll_intent_ = {static_cast<int>(index), offset};
  ApplyRequest(Current()->EstimateScrollDistance(scroll_intent_.index, offset));
}

void LazyScrollController::ApplyRequest(double distance) {
  const auto alive = lifetime_.Watch();
  scroll_state_manager_->Update(PreprocessScrollValue(distance));
  if (alive) RequestUpdate();
}

double LazyScrollController::PreprocessScrollValue(double delta) const {
  const bool blocked =
      delta < 0 ? scroll_range_.StartsAt(anchor_info_) : scroll_range_.EndsAt(anchor_info_);
  return blocked ? 0 : delta;
}

void LazyScrollController::SmoothScrollTo(unsigned index, double offset) {
  // A jump to an item that does not exist goes nowhere, and so does the smooth scroll.
  if (!IsAttached() || index >= Current()->item_count()) return;
  const auto target = ClampInto(scroll_range_, {static_cast<int>(index), offset});
  const double distance = Current()->EstimateScrollDistance(target.index, target.offset);
  if (distance == 0) return;
  // The distance is a guess, so the scroll ends with a jump to the exact place.
  ExecuteSmoothScroll(distance, [this, target] { InnerScrollTo(target.index, target.offset); });
}

void LazyScrollController::ExecuteSmoothScroll(double distance, std::function<void()> finish) {
  if (!IsAttached() || !Current()->owner()) {
    KLOG(kError) << kNoHostMessage;
    return;
  }
  const std::shared_ptr<Animatable> progress = Animatable::Create(
      Animation::CreateCurveAnimation(AnimationVectorConverters::Double(), kSmoothScrollDurationMs,
                                      AnimationCurves::EaseOut(), false),
      lifetime_.Guard(
          [finish = std::move(finish)](Animatable*, AnimationState state, AnimationState) {
            if (finish && state == AnimationState::kFinished) finish();
          }));
  progress->SetInitValue(0.0);
  smooth_scroll_progress_ = 0;
  smooth_scroll_value_ = progress->AsObservable();
  smooth_scroll_value_.AsObserver([this, distance](double value) {
    InnerScrollBy(distance * (value - std::exchange(smooth_scroll_progress_, value)));
  });
  smooth_scroll_controller_ = AnimationController::Create(progress);
  smooth_scroll_controller_->BindFrameScheduler(Current()->owner());
  smooth_scroll_controller_->AnimateTo(1.0);
}

void LazyScrollController::CancelLastSmoothScroll() {
  if (const auto controller = std::move(smooth_scroll_controller_)) controller->Cancel();
}

void LazyScrollController::ConsumeScrolledValue(double consumed) {
  consumed_value_ += consumed;
  scrolled_value_ = 0;
}

bool LazyScrollController::UpdateAnchorInfo(const LazyViewAnchorInfo& info) {
  if (info.IsEqual(anchor_info_)) return false;
  anchor_info_ = info;
  return true;
}

bool LazyScrollController::UpdateScrollRange(const LazyViewScrollRange& range) {
  if (!std::exchange(scroll_range_dirty_, false) && range.IsEqual(scroll_range_)) return false;
  scroll_range_ = range;
  return true;
}

void LazyScrollController::EnsureAnchorInBounds() {
  const int count = IsAttached() ? static_cast<int>(Current()->item_count()) : 0;
  if (count < 1) return ResetAnchorInfo();
  anchor_info_.index = std::clamp(anchor_info_.index, 0, count - 1);
}

void LazyScrollController::Reset() {
  ResetAnchorInfo();
  ResetScrollRange();
}

void LazyScrollController::ResetScrollRange() {
  scroll_range_ = {};
  scroll_range_dirty_ = true;
}

void LazyScrollController::NotifyScrollStatusChanged(const LazyViewAnchorInfo& info) {
  if (!callbacks_.on_scroll_status_changed || !IsAttached()) return;
  callbacks_.on_scroll_status_changed(info.index, info.offset, info.last_index, info.last_offset,
                                      Current()->item_count());
}

void LazyScrollController::NotifyScrollStateChanged(ScrollState state) {
  const auto alive = lifetime_.Watch();
  if (const auto callback = callbacks_.on_scroll_state_changed) callback(state);
  if (alive && IsAttached()) Current()->NotifyScrollStateChanged(state);
}

void LazyScrollController::OnLazyViewAttached(LazyView*) {
  scroll_state_value_.AsObserver([this](ScrollState state) { NotifyScrollStateChanged(state); },
                                 true);
}

void LazyScrollController::OnLazyViewDetached() {
  CancelLastSmoothScroll();
  ResetAnchorInfo();
  scroll_state_value_.UnObserve();
}

}  // namespace zxui
