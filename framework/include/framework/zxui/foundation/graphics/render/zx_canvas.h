#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_round_rect.h"
#include "framework/zxui/foundation/graphics/paint/zx_paint.h"

namespace zxui {

class Outline;
class Paragraph;
class Path;
class Shape;
struct DisplayListOp;

// What views draw on. It does not paint: each call appends one operation to a display list, which
// the platform replays. Coordinates are pixels; angles are degrees, clockwise from the x axis.
class Canvas {
 public:
  Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  void DrawRect(const Paint& paint, Rect rect);
  void DrawColor(const Paint& paint, Rect rect) { DrawRect(paint, rect); }
  void DrawRoundRect(const Paint& paint, const RoundRect& rounded_rect);
  void DrawLine(const Paint& paint, Point p0, Point p1);
  void DrawCircle(const Paint& paint, double x, double y, double r);
  void DrawOval(const Paint& paint, Rect rect);
  void DrawOval(const Paint& paint, double cx, double cy, double rx, double ry);
  // An arc of the oval inscribed in `rect`; with `use_center`, a slice of it.
  void DrawArc(const Paint& paint, Rect rect, double start_angle, double sweep_angle,
               bool use_center = false);
  // `rect` is the path's bounding rectangle.
  void DrawPath(const Paint& paint, Rect rect, Path path);
  void DrawParagraph(Paragraph& paragraph, const Offset& offset);
  // Draws the native view with that id.
  void DrawView(int64_t view, Rect rect);

  // Saves the transform, the clip and the opacity, and returns the number of this save.
  int Save();
  // Goes back to the state of the save with that number. Nested saves need this.
  void RestoreToCount(int count);
  // Goes back to the state of the latest save.
  void Restore();
  // How many saves were recorded. A restore does not lower it.
  int GetSaveCount() const { return save_count_; }

  // What follows is drawn only inside the figure, or only outside it.
  void Clip(const Outline& outline);
  void Clip(const Shape& shape, const Rect& rect);
  void ClipOut(const Outline& outline);
  void ClipOut(const Shape& shape, const Rect& rect);

  // Each combines with the transform in force; (px, py) is the pivot.
  void Translate(double dx, double dy);
  void Rotate(double degrees, double px = 0, double py = 0);
  void Scale(double sx, double sy, double px = 0, double py = 0);
  // Replaces the opacity in force.
  void Opacity(double opacity);

  // Names the operation that the next call appends, for as long as the canvas is not reset.
  struct Position {
    uint32_t recording = kNoRecording;  // which canvas, and which of its recordings
    uint32_t index = 0;
  };
  static constexpr uint32_t kNoRecording = 0;
  Position NextPosition() const;
  // Whether the operation at `position` is a fill that can take another colour in place: a
  // rectangle, rounded rectangle or path whose paint fills with a colour alone, while the canvas
  // holds the recording that `position` was taken in.
  bool CanRecolorFill(const Position& position) const;
  // Gives such a fill the colour `color`, as drawing it again with that colour would record it.
  // Returns whether it did.
  bool RecolorFill(const Position& position, Color color);

  // Forgets all that was recorded.
  void Reset();
  // Gives back the room that the recording left unused, unless there is little. A recording of
  // the same length fits again.
  void ReleaseUnusedRoom();
  const std::vector<DisplayListOp>& display_list() const { return display_list_; }
  // {"display_list"}, for the inspector.
  Variant ToVariant() const;

 private:
  friend class DrawChain;
  friend class RenderNode;
  friend class Outline;
  friend class Paragraph;

  void DrawPath(const Paint& paint, Rect rect, std::shared_ptr<const Path> path);
  void DrawText(const Paint& paint, const std::string& text, Offset offset);
  void DrawChildrenLayer();
  template <typename Params>
  void AddDisplayListOp(Params params);

  std::vector<DisplayListOp> display_list_;
  int save_count_ = 0;
  // Names the recording among those of every canvas, so that a position taken in another
  // canvas, or before a reset, names nothing here.
  uint32_t recording_;
};

}  // namespace zxui
