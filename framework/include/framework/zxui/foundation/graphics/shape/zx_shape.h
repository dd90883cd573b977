#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_round_rect.h"

namespace zxui {

class Outline;
class Path;

enum class ShapeType : int32_t { kRectangle, kRoundedRect, kGeneric };

// The implementation behind a Shape.
class IShape {
 public:
  virtual ~IShape() = default;

  virtual std::unique_ptr<Outline> CreateOutline(const Rect& rect) const = 0;
  virtual bool IsEqual(const IShape& other) const = 0;
  virtual ShapeType type() const = 0;
};

// The form of a background, border, clip or shadow, whatever its size. Shapes are immutable, and
// copies share one implementation.
class Shape {
 public:
  // Adds the shape's contours for a rectangle to an empty path.
  using PathBuilder = std::function<void(Path&, const Rect&)>;

  static Shape Rectangle();
  static Shape RoundedRectShape(Dp radius);
  static Shape RoundedRectShape(const Dp& top_start, const Dp& top_end, const Dp& bottom_end,
                                const Dp& bottom_start);
  static Shape RoundedRectShape(const CornerSize& all);
  static Shape RoundedRectShape(const CornerSize& top_start, const CornerSize& top_end,
                                const CornerSize& bottom_end, const CornerSize& bottom_start);
  static Shape GenericShape(PathBuilder builder);

  // The shape fitted to `rect`, under the current density. Never null.
  std::unique_ptr<Outline> CreateOutline(const Rect& rect) const;
  ShapeType type() const;

  // The variant holds the live implementation, so it is valid only inside this process. One that
  // holds none gives a shape that draws nothing and clips nothing away.
  static Shape From(const Variant& variant);
  Variant ToVariant() const;

  // A generic shape equals only its own copies.
  bool operator==(const Shape& other) const;

 private:
  explicit Shape(std::shared_ptr<IShape> impl) : impl_(std::move(impl)) {}

  std::shared_ptr<IShape> impl_;
};

}  // namespace zxui
