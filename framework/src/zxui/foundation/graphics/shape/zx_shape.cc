/*
 * Turns shape descriptions into outlines for a given rectangle. A Shape is a handle on a shared
 * IShape, and its factories pick one of three implementations: plain rectangle, rounded rectangle
 * or caller-built path. CreateOutline, type and equality forward to that implementation and also
 * handle a Shape that has none. The rounded factories all funnel into the overload that takes four
 * CornerSize values.
 */
#include "framework/zxui/foundation/graphics/shape/zx_shape.h"

#include <algorithm>
#include <array>

#include "framework/zxui/foundation/graphics/shape/zx_outline.h"
#include "framework/zxui/foundation/graphics/shape/zx_path.h"

namespace zxui {
namespace {
namespace impl {

class RectangleShape final : public IShape {
 public:
  std::unique_ptr<Outline> CreateOutline(const Rect& rect) const override {
    return Outline::Rectangle(rect);
  }
  bool IsEqual(const IShape& other) const override { return other.type() == type(); }
  ShapeType type() const override { return ShapeType::kRectangle; }
};

class RoundedRectShape final : public IShape {
 public:
  // Clockwise from the top start.
  using Corners = std::array<CornerSize, 4>;

  explicit RoundedRectShape(const Corners& corners) : corners_(corners) {}

  std::unique_ptr<Outline> CreateOutline(const Rect& rect) const override {
    // Corner sizes resolve against the shorter side, so a 100 by 40 rect passes 40 to every ToPx.
    const double side = std::min(rect.Width(), rect.Height());
    const RoundRect rounded{rect, corners_[0].ToPx(side), corners_[1].ToPx(side),
                            corners_[2].ToPx(side), corners_[3].ToPx(side)};
    // Corners that resolve to nothing take the plain rectangle outline, so the choice depends on
    // the rect as well as on the corners.
    const bool is_square_cornered = rounded == RoundRect{rect};
    return is_square_cornered ? Outline::Rectangle(rect) : Outline::RoundRectangle(rounded);
  }
  bool IsEqual(const IShape& other) const override {
    const auto* rounded = dynamic_cast<const RoundedRectShape*>(&other);
    return rounded && rounded->corners_ == corners_;
  }
  ShapeType type() const override { return ShapeType::kRoundedRect; }

 private:
  Corners corners_;
};

class GenericShape final : public IShape {
 public:
  explicit GenericShape(Shape::PathBuilder builder) : builder_(std::move(builder)) {}

  std::unique_ptr<Outline> CreateOutline(const Rect& rect) const override {
    Path path;
    // An empty builder is not called; the outline then carries an empty path.
    if (builder_) builder_(path, rect);
    return Outline::GenericShape(rect, std::move(path));
  }
  // Two builders cannot be compared, so only Shapes that share this very object are equal, through
  // the pointer test in Shape::operator==.
  bool IsEqual(const IShape&) const override { return false; }
  ShapeType type() const override { return ShapeType::kGeneric; }

 private:
  Shape::PathBuilder builder_;
};

}  // namespace impl
}  // namespace

Shape Shape::Rectangle() {
  // One instance serves every call, so these Shapes compare equal by pointer alone.
  static const auto rectangle = std::make_shared<impl::RectangleShape>();
  return Shape(rectangle);
}

Shape Shape::RoundedRectShape(Dp radius) { return RoundedRectShape(CornerSize::Fixed(radius)); }

Shape Shape::RoundedRectShape(const Dp& top_start, const Dp& top_end, const Dp& bottom_end,
                              const Dp& bottom_start) {
  return RoundedRectShape(CornerSize::Fixed(top_start), CornerSize::Fixed(top_end),
                          CornerSize::Fixed(bottom_end), CornerSize::Fixed(bottom_start));
}

Shape Shape::RoundedRectShape(const CornerSize& all) {
  return RoundedRectShape(all, all, all, all);
}

Shape Shape::RoundedRectShape(const CornerSize& top_start, const CornerSize& top_end,
                              const CornerSize& bottom_end, const CornerSize& bottom_start) {
  return Shape(std::make_shared<impl::RoundedRectShape>(
      std::array{top_start, top_end, bottom_end, bottom_start}));
}

Shape Shape::GenericShape(PathBuilder builder) {
  return Shape(std::make_shared<impl::GenericShape>(std::move(builder)));
}

std::unique_ptr<Outline> Shape::CreateOutline(const Rect& rect) const {
  // A Shape without an implementation still yields an outline, of type kNone, so the result is not
  // null on this path.
  if (impl_) return impl_->CreateOutline(rect);
  OutlineData nothing(rect);
  nothing.type = OutlineType::kNone;
  return std::make_unique<Outline>(std::move(nothing));
}

ShapeType Shape::type() const { return impl_ ? impl_->type() : ShapeType::kRectangle; }

Shape Shape::From(const Variant& variant) { return Shape(variant.AsShared<IShape>()); }

Variant Shape::ToVariant() const { return impl_; }

bool Shape::operator==(const Shape& other) const {
  // The pointer test comes first: it makes two empty Shapes equal and a generic shape equal to its
  // own copies. One empty side gives false before anything is dereferenced.
  return impl_ == other.impl_ || (impl_ && other.impl_ && impl_->IsEqual(*other.impl_));
}

}  // namespace zxui
