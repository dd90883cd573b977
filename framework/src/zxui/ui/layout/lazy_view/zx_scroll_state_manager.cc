/*
 * Classifies scrolling by the speed over the samples of the last 50 ms. While the state is not
 * idle, Update posts a delayed Update(0), so old samples expire and the state changes even when no
 * further step comes.
 */
#include "zxui/ui/layout/lazy_view/zx_scroll_state_manager.h"

#include <cmath>

#include "base/time.h"
#include "framework/zxui/foundation/graphics/geometry/zx_tolerance.h"

namespace zxui {
namespace {

constexpr int64_t kTimeWindowMs = 50;
// In pixels a second.
constexpr double kFastSpeedThreshold = 2000;
constexpr int64_t kUsecPerMsec = 1000;
constexpr double kMsecPerSecond = 1000;

}  // namespace

void ScrollStateManager::Update(double delta) {
  const int64_t now = util::time::GetTickTimestampUsec();
  if (delta != 0) samples_.push_back({now, delta});
  while (!samples_.empty() && (now - samples_.front().time_us) / kUsecPerMsec > kTimeWindowMs) {
    samples_.pop_front();
  }
  const ScrollState state = StateOfSamples();
  state == ScrollState::kIdle ? check_task_.Cancel() : DoNextTimeWindowCheck();
  // Comes last because an observer may destroy this object.
  scroll_state_.SetIfNotEqual(state);
}

ScrollStateManager::ScrollState ScrollStateManager::StateOfSamples() const {
  double sum = 0;
  for (const Sample& sample : samples_) sum += sample.delta;
  if (sum == 0) return ScrollState::kIdle;

  const int64_t span_ms = (samples_.back().time_us - samples_.front().time_us) / kUsecPerMsec;
  // Two steps of 30 pixels 20 ms apart give 60 * 1000 / 20 = 3000, which is fast. A single step of
  // 60 has no span, so the full window counts: 60 * 1000 / 50 = 1200, which is not.
  const double speed =
      std::abs(sum) * kMsecPerSecond / static_cast<double>(span_ms > 0 ? span_ms : kTimeWindowMs);
  const bool slow = speed < kFastSpeedThreshold && DiffersNoticeably(speed, kFastSpeedThreshold);
  return slow ? ScrollState::kScrolling : ScrollState::kFastScrolling;
}

void ScrollStateManager::DoNextTimeWindowCheck() {
  check_task_.Post([this] { Update(0); }, kTimeWindowMs);
}

}  // namespace zxui
