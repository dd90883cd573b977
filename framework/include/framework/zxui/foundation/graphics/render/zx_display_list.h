#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_round_rect.h"
#include "framework/zxui/foundation/graphics/paint/zx_paint.h"
#include "framework/zxui/foundation/graphics/shape/zx_outline.h"

namespace zxui {

enum class DisplayListOpType : uint32_t {
  kDrawRect = 1,
  kDrawLine,
  kDrawCircle,
  kDrawOval,
  kDrawArc,
  kDrawRoundedRect,
  kDrawPath,
  kDrawView,
  kDrawText,
  kSave,
  kRestoreToCount,
  kClip = 100,
  kRotate,
  kScale,
  kTranslate,
  kOpacity,
  kDrawChildren = 1000,
};

enum class ClipOp : int32_t { kIntersect, kDifference };

// One recorded call of a Canvas; std::visit its `params` to replay it. Coordinates are pixels in
// the layer's own space, and angles are degrees, clockwise from the positive x axis.
struct DisplayListOp {
  struct DrawRect {
    static constexpr auto kType = DisplayListOpType::kDrawRect;
    Paint paint;
    Rect rect;
  };
  struct DrawLine {
    static constexpr auto kType = DisplayListOpType::kDrawLine;
    Paint paint;
    Point p0, p1;
  };
  struct DrawCircle {
    static constexpr auto kType = DisplayListOpType::kDrawCircle;
    Paint paint;
    double x, y, r;
  };
  struct DrawOval {
    static constexpr auto kType = DisplayListOpType::kDrawOval;
    Paint paint;
    Rect rect;
  };
  struct DrawArc {
    static constexpr auto kType = DisplayListOpType::kDrawArc;
    Paint paint;
    Rect rect;
    double start_angle, sweep_angle;
    bool use_center;
  };
  struct DrawRoundedRect {
    static constexpr auto kType = DisplayListOpType::kDrawRoundedRect;
    Paint paint;
    RoundRect rounded_rect;
  };
  struct DrawPath {
    static constexpr auto kType = DisplayListOpType::kDrawPath;
    Paint paint;
    Rect rect;
    std::shared_ptr<const Path> path;  // Never null.
  };
  struct DrawView {
    static constexpr auto kType = DisplayListOpType::kDrawView;
    Rect rect;
    int64_t view;  // The id of a native view.
  };
  struct DrawText {
    static constexpr auto kType = DisplayListOpType::kDrawText;
    Paint paint;
    std::string text;
    Offset offset;  // Where the baseline starts.
  };
  struct Save {
    static constexpr auto kType = DisplayListOpType::kSave;
    int32_t save_count;
  };
  // Restores saved states, latest first, up to and including the one saved under `save_count`.
  struct RestoreToCount {
    static constexpr auto kType = DisplayListOpType::kRestoreToCount;
    int32_t save_count;
  };
  struct Clip {
    static constexpr auto kType = DisplayListOpType::kClip;
    OutlineData outline;
    ClipOp clip_op;
  };
  struct Rotate {
    static constexpr auto kType = DisplayListOpType::kRotate;
    double px, py, degrees;
  };
  struct Scale {
    static constexpr auto kType = DisplayListOpType::kScale;
    double px, py, sx, sy;
  };
  struct Translate {
    static constexpr auto kType = DisplayListOpType::kTranslate;
    double dx, dy;
  };
  struct Opacity {
    static constexpr auto kType = DisplayListOpType::kOpacity;
    double opacity;
  };
  // The child layers are painted at the first of these, or after the list if it has none.
  struct DrawChildren {
    static constexpr auto kType = DisplayListOpType::kDrawChildren;
  };

  DisplayListOpType type() const;
  // The parameters if this operation is an `Op`, and null otherwise.
  template <typename Op>
  const Op* As() const {
    return std::get_if<Op>(&params);
  }

  // {"op_type", "op_params"}, for the inspector.
  Variant ToVariant() const;

  std::variant<DrawRect, DrawLine, DrawCircle, DrawOval, DrawArc, DrawRoundedRect, DrawPath,
               DrawView, DrawText, Save, RestoreToCount, Clip, Rotate, Scale, Translate, Opacity,
               DrawChildren>
      params;
};

using DisplayList = std::vector<DisplayListOp>;

}  // namespace zxui
