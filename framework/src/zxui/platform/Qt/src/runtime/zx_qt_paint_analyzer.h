#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include <QObject>
#include <QRegion>
#include <QTimer>

class QPainter;

// The repaint overlay: tints what a widget has just repainted, and has it refreshed a little later
// so that the tint vanishes again.
class PaintAnalyzer : public QObject {
 public:
  // `refresh` asks the owner to repaint a rectangle; it may be empty.
  explicit PaintAnalyzer(std::function<void(QRect)> refresh);

  // Call after each paint, with its painter and region.
  void OnPaint(QPainter* painter, const QRegion& region);

 private:
  struct Record {
    QRegion region;
    int64_t time_ms;
  };

  void AddRecord(const QRegion& region);
  void ExpireOldestRecord();
  void OnTimeout();

  std::function<void(QRect)> refresh_;
  std::deque<Record> records_;  // The newest first.
  QRect pending_rect_;          // Being refreshed; that repaint is not recorded.
  QRegion expired_region_;      // Still tinted, but no longer recorded.
  QTimer timer_{this};
};
