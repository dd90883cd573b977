#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_round_rect.h"

namespace zxui {

class SpanStyle;
struct PathAction;
struct PathContext;

// A vector outline, recorded as a list of actions that the platform replays. Coordinates are in
// pixels; angles are in degrees, clockwise from the positive x axis. Move-only: see Clone().
class Path {
 public:
  enum class FillType : uint32_t { kWinding, kEvenOdd };

  Path();
  Path(Path&& other) noexcept;
  Path& operator=(Path&& other) noexcept;
  ~Path();

  Path Clone() const;

  void SetPathFillType(FillType type);
  FillType PathFillType() const;
  const std::vector<PathAction>& GetPathActions() const;
  bool IsEmpty() const;
  // Makes the path as good as new.
  void Reset();

  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  void QuadraticBezierTo(double x1, double y1, double x2, double y2);
  void CubicTo(double x1, double y1, double x2, double y2, double x3, double y3);
  // An arc of the oval inscribed in `rect`, joined to the current point unless `force_move_to`.
  void ArcTo(const Rect& rect, double start_angle_degrees, double sweep_angle_degrees,
             bool force_move_to = false);
  void Close();

  // Each of these adds contours of its own.
  void AddRect(const Rect& rect);
  void AddRoundRect(const RoundRect& rounded_rect);
  void AddOval(const Rect& rect);
  void AddArc(const Rect& rect, double start_angle_degrees, double sweep_angle_degrees);
  void AddPath(Path path, const Offset& offset = {});
  void AddText(const std::string& text, const SpanStyle& style, const Offset& offset);

  // Each of these acts on all that was recorded so far.
  void Translate(const Offset& offset);
  void Unite(Path path);
  void Intersect(Path path);
  void Subtract(Path path);

  // A description for the inspector.
  Variant ToVariant() const;

 private:
  void AddPathAction(PathAction action);
  PathContext& MutableContext();

  std::unique_ptr<PathContext> context_;
};

enum class PathActionType : uint32_t {
  kNone,
  kMoveTo,
  kLineTo,
  kQuadraticBezierTo,
  kCubicTo,
  kArcTo,
  kAddRect,
  kAddRoundRect,
  kAddOval,
  kAddArc,
  kAddPath,
  kTranslate,
  kUnitePath,
  kIntersectPath,
  kSubtractPath,
  kAddText,
  kClose = 100,
};

// One recorded call of a Path; std::visit its `params` to replay it. The paths and styles that it
// points to are never null and never change, so copies share them.
struct PathAction {
  struct MoveTo {
    static constexpr auto kType = PathActionType::kMoveTo;
    double x, y;
  };
  struct LineTo {
    static constexpr auto kType = PathActionType::kLineTo;
    double x, y;
  };
  struct QuadraticBezierTo {
    static constexpr auto kType = PathActionType::kQuadraticBezierTo;
    double x1, y1, x2, y2;
  };
  struct CubicTo {
    static constexpr auto kType = PathActionType::kCubicTo;
    double x1, y1, x2, y2, x3, y3;
  };
  struct ArcTo {
    static constexpr auto kType = PathActionType::kArcTo;
    Rect rect;
    double start_angle_degrees, sweep_angle_degrees;
    bool force_move_to;
  };
  struct AddRect {
    static constexpr auto kType = PathActionType::kAddRect;
    Rect rect;
  };
  struct AddRoundRect {
    static constexpr auto kType = PathActionType::kAddRoundRect;
    RoundRect rounded_rect;
  };
  struct AddOval {
    static constexpr auto kType = PathActionType::kAddOval;
    Rect rect;
  };
  struct AddArc {
    static constexpr auto kType = PathActionType::kAddArc;
    Rect rect;
    double start_angle_degrees, sweep_angle_degrees;
  };
  struct AddPath {
    static constexpr auto kType = PathActionType::kAddPath;
    std::shared_ptr<const Path> path;
    Offset offset;
  };
  struct Translate {
    static constexpr auto kType = PathActionType::kTranslate;
    Offset offset;
  };
  struct UnitePath {
    static constexpr auto kType = PathActionType::kUnitePath;
    std::shared_ptr<const Path> path;
  };
  struct IntersectPath {
    static constexpr auto kType = PathActionType::kIntersectPath;
    std::shared_ptr<const Path> path;
  };
  struct SubtractPath {
    static constexpr auto kType = PathActionType::kSubtractPath;
    std::shared_ptr<const Path> path;
  };
  struct AddText {
    static constexpr auto kType = PathActionType::kAddText;
    std::string text;
    std::shared_ptr<const SpanStyle> style;
    Offset offset;
  };
  struct Close {
    static constexpr auto kType = PathActionType::kClose;
  };

  PathActionType type() const;

  std::variant<MoveTo, LineTo, QuadraticBezierTo, CubicTo, ArcTo, AddRect, AddRoundRect, AddOval,
               AddArc, AddPath, Translate, UnitePath, IntersectPath, SubtractPath, AddText, Close>
      params;
};

}  // namespace zxui
