#pragma once

#include <cstdint>
#include <memory>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_round_rect.h"

namespace zxui {

class Canvas;
class Paint;
class Path;

// kNone is the outline of a shape without an implementation: it draws nothing, and clipping to it
// has no effect.
enum class OutlineType : uint32_t { kNone, kRectangle, kRoundRectangle, kGenericShape };

// An outline as a plain value, for display lists and layer properties.
struct OutlineData {
  OutlineData() = default;
  explicit OutlineData(const Rect& rect) : type(OutlineType::kRectangle), rounded_rect{rect} {}
  explicit OutlineData(const RoundRect& rounded_rect)
      : type(OutlineType::kRoundRectangle), rounded_rect(rounded_rect) {}
  OutlineData(const Rect& rect, Path path);

  // The bounding rectangle, whatever the type.
  const Rect& rect() const { return rounded_rect.rect; }

  // {"type"} with "rect", with "rounded_rect", or with "rect" and "path".
  Variant ToVariant() const;

  OutlineType type = OutlineType::kNone;
  RoundRect rounded_rect;            // The radii are 0 unless the type is kRoundRectangle.
  std::shared_ptr<const Path> path;  // Null unless the type is kGenericShape.
};

// A shape made concrete for one rectangle.
class Outline {
 public:
  explicit Outline(OutlineData data) : data_(std::move(data)) {}

  static std::unique_ptr<Outline> Rectangle(const Rect& rect);
  static std::unique_ptr<Outline> RoundRectangle(const RoundRect& rounded_rect);
  static std::unique_ptr<Outline> GenericShape(const Rect& rect, Path&& path);
  std::unique_ptr<Outline> Clone() const;

  const Rect& rect() const { return data_.rect(); }
  // Records the rectangle, the rounded rectangle or the path.
  void Draw(Canvas& canvas, const Paint& paint) const;

  OutlineData ToOutlineData() const& { return data_; }
  OutlineData ToOutlineData() && { return std::move(data_); }
  Variant ToVariant() const { return data_.ToVariant(); }

 private:
  OutlineData data_;
};

}  // namespace zxui
