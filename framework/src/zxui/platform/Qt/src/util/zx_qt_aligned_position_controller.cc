/*
 * Places a window again and again until its size is the same as when it was last placed.
 * StartAdjust() or a late resize begins a run, and TryAdjust() then queues itself in beats,
 * waiting while a layout is pending or the user is interacting. A run also ends when it is no
 * longer wanted, or when its time or number of placements runs out.
 */
#include "zxui/platform/Qt/src/util/zx_qt_aligned_position_controller.h"

#include <utility>

#include "base/log.h"
#include "base/time.h"

namespace zxui {
namespace {

constexpr uint64_t kBeatMs = 50;
constexpr uint64_t kDeadlineMs = 2000;
constexpr uint64_t kMaxInteractionWaitMs = 5000;
constexpr int kMaxApplications = 8;

bool Holds(const std::function<bool()>& predicate) { return predicate && predicate(); }

bool IsWithin(uint64_t now, uint64_t since, uint64_t span) {
  return now >= since && now - since <= span;
}

}  // namespace

ZXQtAlignedPositionController::ZXQtAlignedPositionController(
    std::function<bool()> should_adjust, std::function<bool()> is_layout_pending,
    std::function<bool()> is_interacting, std::function<QSize()> current_window_size,
    std::function<void()> apply_position)
    : should_adjust_(std::move(should_adjust)),
      is_layout_pending_(std::move(is_layout_pending)),
      is_interacting_(std::move(is_interacting)),
      current_window_size_(std::move(current_window_size)),
      apply_position_(std::move(apply_position)) {}

void ZXQtAlignedPositionController::StartAdjust() {
  if (StopIfUnwanted() || adjusting_) return;
  BeginAdjust();
}

void ZXQtAlignedPositionController::OnResized() {
  if (StopIfUnwanted() || adjusting_ || !last_size_.isValid()) return;
  // last_size_ and last_change_ms_ outlive a finished run for this test: a different size within
  // 2000 ms of the last placement starts a new run.
  if (!IsWithin(util::time::GetTickTimestampMsec(), last_change_ms_, kDeadlineMs)) return;
  const QSize size = CurrentWindowSize();
  if (size.isValid() && size != last_size_) BeginAdjust();
}

void ZXQtAlignedPositionController::TryAdjust() {
  if (!adjusting_ || StopIfUnwanted()) return;
  const uint64_t now = util::time::GetTickTimestampMsec();
  if (applying_ || WaitsForUser(now)) return ScheduleAdjust(kBeatMs);

  const bool expired = now > deadline_ms_ || apply_count_ >= kMaxApplications;
  if (Holds(is_layout_pending_) && !expired) return ScheduleAdjust(kBeatMs);

  const QSize size = CurrentWindowSize();
  if (!size.isValid()) return expired ? FinishAdjust() : ScheduleAdjust(kBeatMs);
  // Placed at 800 x 600 and found at 820 x 600 a beat later, the window is placed again; if the
  // next beat still finds 820 x 600, the run is over.
  if (size == last_size_) return FinishAdjust();
  if (!expired) return ApplyPosition(size, now);

  KLOG(kInfo) << "[AlignedWindowPosition] size never settled, give up, window_size:" << size.width()
              << "x" << size.height() << " adjusted_size:" << last_size_.width() << "x"
              << last_size_.height() << " adjust_times:" << apply_count_;
  FinishAdjust();
}

void ZXQtAlignedPositionController::Stop() {
  FinishAdjust();
  last_size_ = QSize();
  last_change_ms_ = 0;
}

bool ZXQtAlignedPositionController::StopIfUnwanted() {
  if (Holds(should_adjust_)) return false;
  Stop();
  return true;
}

void ZXQtAlignedPositionController::BeginAdjust() {
  Stop();
  adjusting_ = true;
  deadline_ms_ = util::time::GetTickTimestampMsec() + kDeadlineMs;
  ScheduleAdjust(0);
}

// A held mouse button postpones the deadline, but only for so long.
bool ZXQtAlignedPositionController::WaitsForUser(uint64_t now) {
  if (!Holds(is_interacting_)) {
    interacting_since_ms_ = 0;
    return false;
  }
  if (interacting_since_ms_ == 0) interacting_since_ms_ = now;
  // Held from 1000 ms, the button moves the deadline until 6000 ms, so to 8000 ms at the latest.
  if (!IsWithin(now, interacting_since_ms_, kMaxInteractionWaitMs)) return false;
  deadline_ms_ = now + kDeadlineMs;
  return true;
}

void ZXQtAlignedPositionController::ApplyPosition(QSize size, uint64_t now) {
  // Recorded before the callback, so a resize that the placement causes shows up as a difference
  // at the next beat.
  last_size_ = size;
  last_change_ms_ = now;
  ++apply_count_;
  applying_ = true;
  if (apply_position_) apply_position_();
  applying_ = false;
  ScheduleAdjust(kBeatMs);
}

void ZXQtAlignedPositionController::ScheduleAdjust(uint64_t delay_ms) {
  // The placement callback may have stopped the run, in which case nothing more is queued.
  if (!adjusting_ || StopIfUnwanted()) return;
  next_step_.Post([this] { TryAdjust(); }, delay_ms);
}

void ZXQtAlignedPositionController::FinishAdjust() {
  adjusting_ = false;
  applying_ = false;
  apply_count_ = 0;
  deadline_ms_ = 0;
  interacting_since_ms_ = 0;
  next_step_.Cancel();
}

QSize ZXQtAlignedPositionController::CurrentWindowSize() const {
  return current_window_size_ ? current_window_size_() : QSize();
}

}  // namespace zxui
