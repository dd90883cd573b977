#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "base/owned_ptr.h"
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

// One recorded call of a Canvas; Visit() it to replay it. Coordinates are pixels in the layer's own
// space, and angles are degrees, clockwise from the positive x axis.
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

  // Records `params`, one of the operations above.
  template <typename Op>
  requires requires { Op::kType; }
  explicit DisplayListOp(Op params) : params_(std::in_place_type<Stored<Op>>, std::move(params)) {}
  DisplayListOp(const DisplayListOp&) = default;
  DisplayListOp& operator=(const DisplayListOp&) = default;
  // What is moved from has type 0 and holds nothing: a visitor never sees it.
  DisplayListOp(DisplayListOp&& other) noexcept(kMovesWithoutThrowing)
      : params_(std::move(other.params_)) {
    other.params_.emplace<MovedFrom>();
  }
  DisplayListOp& operator=(DisplayListOp&& other) noexcept(kMovesWithoutThrowing) {
    if (this != &other) {
      params_ = std::move(other.params_);
      other.params_.emplace<MovedFrom>();
    }
    return *this;
  }

  DisplayListOpType type() const;
  // The parameters if this operation is an `Op`, and null otherwise.
  template <typename Op>
  const Op* As() const {
    const auto* stored = std::get_if<Stored<Op>>(&params_);
    if constexpr (kKeptApart<Op>) {
      return stored ? stored->get() : nullptr;
    } else {
      return stored;
    }
  }
  template <typename Op>
  Op* As() {
    return const_cast<Op*>(std::as_const(*this).As<Op>());
  }
  // Calls `visitor` with the parameters; of an operation moved from, gives what a result of no
  // value holds and calls nothing.
  template <typename Visitor>
  decltype(auto) Visit(Visitor&& visitor) const {
    using Result = std::invoke_result_t<Visitor&, const DrawRect&>;
    return std::visit(
        [&](const auto& stored) -> Result {
          using Kept = std::decay_t<decltype(stored)>;
          if constexpr (std::is_same_v<Kept, MovedFrom>) {
            if constexpr (!std::is_void_v<Result>) return Result();
          } else if constexpr (requires { Kept::kApart; }) {
            return visitor(*stored.get());
          } else {
            return visitor(stored);
          }
        },
        params_);
  }

  // {"op_type", "op_params"}, for the inspector.
  Variant ToVariant() const;

 private:
  // The parameters of an operation larger than a plain fill's are kept on the heap, so that a
  // list pays for its operations' own sizes and not for its largest kind in every entry: a
  // native view and its sub layers, as a text's, take two small entries.
  template <typename Op>
  static constexpr bool kKeptApart = sizeof(Op) > sizeof(DrawRect);
  // Owns such parameters; a copy copies them.
  template <typename Op>
  class Apart {
   public:
    using Params = Op;
    static constexpr bool kApart = true;

    explicit Apart(Op params) : params_(new Op(std::move(params))) {}
    Apart(const Apart& other) : params_(other.params_ ? new Op(*other.params_) : nullptr) {}
    Apart(Apart&&) noexcept = default;
    Apart& operator=(const Apart& other) {
      if (this != &other) params_.reset(other.params_ ? new Op(*other.params_) : nullptr);
      return *this;
    }
    Apart& operator=(Apart&&) noexcept = default;
    // Null only once moved from.
    Op* get() const { return params_.get(); }

   private:
    base::OwnedPtr<Op> params_;
  };
  template <typename Op>
  using Stored = std::conditional_t<kKeptApart<Op>, Apart<Op>, Op>;
  struct MovedFrom {
    static constexpr auto kType = DisplayListOpType{0};
  };

  std::variant<Stored<DrawRect>, Stored<DrawLine>, Stored<DrawCircle>, Stored<DrawOval>,
               Stored<DrawArc>, Stored<DrawRoundedRect>, Stored<DrawPath>, Stored<DrawView>,
               Stored<DrawText>, Stored<Save>, Stored<RestoreToCount>, Stored<Clip>, Stored<Rotate>,
               Stored<Scale>, Stored<Translate>, Stored<Opacity>, Stored<DrawChildren>, MovedFrom>
      params_;
  static constexpr bool kMovesWithoutThrowing =
      std::is_nothrow_move_constructible_v<decltype(params_)>;
};

using DisplayList = std::vector<DisplayListOp>;

}  // namespace zxui
