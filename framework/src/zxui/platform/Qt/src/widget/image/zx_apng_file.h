#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QImage>

namespace zxui {

// An animated PNG, split into its frames.
class ApngFile {
 public:
  // Every frame is drawn on the whole canvas, so the canvas bounds the work of each frame, and the
  // canvas times the frames bounds the work of one play.
  static constexpr int64_t kMaxCanvasPixels = 1 << 22;
  static constexpr int64_t kMaxPixelsPerPlay = 1 << 28;

  // What becomes of a frame's area before the next frame is drawn.
  enum class Dispose : uint8_t { kKeep, kClear, kRestore };

  struct Frame {
    QRect area;  // Within the canvas.
    int delay_ms = 0;
    Dispose dispose = Dispose::kKeep;
    bool blends = false;  // Otherwise it replaces what is in its area.
    QByteArray data;
  };

  // Whether the start of a file announces an animation.
  static bool IsAnimated(QByteArrayView head);
  // Nothing for a file that is cut short, contradicts itself or breaks a bound above; a broken
  // bound is logged.
  static std::optional<ApngFile> Parse(QByteArrayView bytes);

  // Null if the frame's data is damaged.
  QImage Decode(const Frame& frame) const;

  QSize size() const { return size_; }
  // 0 means for ever.
  int play_count() const { return play_count_; }
  // At least one.
  const std::vector<Frame>& frames() const { return frames_; }

 private:
  QSize size_;
  int play_count_ = 0;
  QByteArray pixel_format_;   // The header without the size.
  QByteArray shared_chunks_;  // The palette and the like, which every frame needs.
  std::vector<Frame> frames_;
};

}  // namespace zxui
