/*
 * Draws fading red fills over recently painted regions and a frame around the newest one. OnPaint
 * turns what was painted into a record, and a single-shot timer set for the oldest record has the
 * regions of dropped records repainted. The next OnPaint leaves that rectangle out, or each
 * refresh would be recorded and lead to another.
 */
#include "zxui/platform/Qt/src/runtime/zx_qt_paint_analyzer.h"

#include <utility>

#include <QPainter>

#include "base/time.h"

namespace {

constexpr size_t kMaxRecords = 10;
constexpr int64_t kRecordLifeMs = 3000;
constexpr int64_t kTintAlpha = 15;
constexpr int64_t kFadeStepMs = 10;
constexpr QColor kFrameColor(255, 0, 0, 25);
constexpr double kFrameWidth = 2;

int64_t AgeMs(int64_t time_ms) { return util::time::GetTickTimestampMsec() - time_ms; }

}  // namespace

PaintAnalyzer::PaintAnalyzer(std::function<void(QRect)> refresh) : refresh_(std::move(refresh)) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &PaintAnalyzer::OnTimeout);
}

void PaintAnalyzer::OnPaint(QPainter* painter, const QRegion& region) {
  const QRegion painted = region - std::exchange(pending_rect_, {});
  painter->save();
  for (const Record& record : records_) {
    // Alpha falls by one every 10 ms: 8 at 70 ms, 0 from 150 ms on. The records that follow are
    // older still, so the loop can stop.
    const auto alpha = static_cast<int>(kTintAlpha - AgeMs(record.time_ms) / kFadeStepMs);
    if (alpha <= 0) break;
    for (const QRect& rect : record.region) painter->fillRect(rect, QColor(255, 0, 0, alpha));
  }
  if (!painted.isEmpty()) {
    painter->setPen(QPen(kFrameColor, kFrameWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(painted.boundingRect().adjusted(1, 1, -1, -1));
    AddRecord(painted);
  }
  painter->restore();
}

void PaintAnalyzer::AddRecord(const QRegion& region) {
  records_.push_front({region, util::time::GetTickTimestampMsec()});
  while (records_.size() > kMaxRecords) ExpireOldestRecord();
  // The new record will have this area refreshed in its turn.
  expired_region_ -= region;
  if (!timer_.isActive()) timer_.start(kRecordLifeMs);
}

void PaintAnalyzer::ExpireOldestRecord() {
  expired_region_ += records_.back().region;
  records_.pop_back();
}

void PaintAnalyzer::OnTimeout() {
  while (!records_.empty() && AgeMs(records_.back().time_ms) >= kRecordLifeMs) ExpireOldestRecord();
  if (!records_.empty()) {
    timer_.start(static_cast<int>(kRecordLifeMs - AgeMs(records_.back().time_ms)));
  }
  if (!refresh_) return;
  // Set before the call, since the owner may repaint, and so reach OnPaint, within it.
  pending_rect_ = std::exchange(expired_region_, {}).boundingRect();
  refresh_(pending_rect_);
}
