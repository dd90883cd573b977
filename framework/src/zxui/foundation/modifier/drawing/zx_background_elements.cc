/*
 * Draws backgrounds, borders and indicator lines from the values their properties hold. A
 * background reads its map only until it turns out to be a bare colour, and one that follows a
 * bound colour notes where its fill was recorded, so that a new colour can be put into the
 * recording without another draw. Fill and border meet in DrawBackground, where BorderPainter may
 * take over the fill. A border element keeps its last reading until the value changes.
 */
#include "framework/zxui/foundation/modifier/drawing/zx_background_elements.h"

#include <utility>

#include "framework/zxui/foundation/graphics/render/zx_canvas.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"
#include "framework/zxui/foundation/graphics/shape/zx_outline.h"

namespace zxui {
namespace {

constexpr double kHairlineWidth = 1;
constexpr uint8_t kOpaque = 0xFF;

// Every background bears it, and none looks it up.
const ModifierElementName& BackgroundName() {
  static const ModifierElementName name("background");
  return name;
}

Paint FillPaint(Color color) {
  Paint paint;
  paint.SetAntiAlias(true);
  paint.SetFillColor(color);
  return paint;
}

Paint FillPaint(const Background& background, const Rect& bounds) {
  // A brush takes precedence; the colour is then not used at all.
  if (!background.brush) return FillPaint(background.color);
  Paint paint;
  paint.SetAntiAlias(true);
  background.brush->ApplyTo(bounds, paint);
  return paint;
}

}  // namespace

// What a border's variant says, read out of its map.
struct BorderReading {
  explicit BorderReading(const Variant& value) : BorderReading(value, Border(value)) {}

  Variant value;
  Shape shape;
  Dp width;
  std::optional<Color> color;
  std::optional<Brush> brush;

 private:
  BorderReading(const Variant& value, const Border& border)
      : value(value), shape(border.GetShape()), width(border.GetWidth()) {
    if (border.HasColor()) color = border.GetColor();
    if (border.HasBrush()) brush = border.GetBrush();
  }
};

namespace {

// A border made concrete for one rectangle.
class BorderPainter {
 public:
  BorderPainter(const Border& border, const Rect& bounds)
      : BorderPainter(BorderReading(border.ToVariant()), bounds) {}

  BorderPainter(const BorderReading& border, const Rect& bounds)
      : shape_(border.shape),
        width_(border.width),
        is_opaque_(border.color && border.color->alpha() == kOpaque) {
    // With bounds from 0 to 100 and a width of 4, the outline runs from 2 to 98 and the stroke
    // covers 0 to 4 and 96 to 100.
    const double width = width_.ToPx();
    // A stroke is centred on its outline. A path cannot be inset, and is clipped in its place.
    rect_ = IsPath() ? bounds : bounds.Deflate(width / 2);
    paint_.SetStyle(Paint::Style::kStroke).SetStrokeWidth(width).SetAntiAlias(true);
    if (border.color) paint_.SetStrokeColor(*border.color);
    if (border.brush) border.brush->ApplyTo(rect_, paint_);
  }

  // Fills as well as strokes, which leaves no seam between the two, if this border runs along
  // `shape`. A shader would replace both colours, so neither paint may have one.
  bool TryToTakeOverFill(const Shape& shape, const Paint& fill) {
    // An invisible border has to refuse, because Draw returns early for it and the fill would
    // never be drawn.
    if (!IsVisible() || shape != shape_ || fill.shader() || paint_.shader()) return false;
    paint_.SetStyle(Paint::Style::kFillAndStroke).SetFillColor(fill.fill_color());
    return true;
  }

  void Draw(Canvas& canvas) const {
    if (!IsVisible()) return;
    const std::unique_ptr<Outline> outline = shape_.CreateOutline(rect_);
    // A path's rectangle is not inset, so a border that rounds to more than one pixel is clipped
    // to the inside; a thinner one is stroked straight along the outline.
    if (IsPath() && width_.RoundToPx() > kHairlineWidth) {
      DrawInside(canvas, *outline);
    } else {
      outline->Draw(canvas, paint_);
    }
  }

 private:
  bool IsVisible() const { return paint_.stroke_width() > 0; }
  bool IsPath() const { return shape_.type() == ShapeType::kGeneric; }

  // The clip keeps the inner half of a stroke of twice the width.
  void DrawInside(Canvas& canvas, const Outline& outline) const {
    Paint paint = paint_;
    canvas.Save();
    canvas.Clip(outline);
    // A border of 3 px is stroked 6 wide, 3 on either side of the outline, and the clip removes
    // the outer 3.
    outline.Draw(canvas, paint.SetStrokeWidth(2 * width_.RoundToPx()));
    canvas.Restore();
    // A hairline smooths the clipped edge, but would show through a translucent border.
    if (is_opaque_) {
      // The style is set again because TryToTakeOverFill may have left it at fill-and-stroke,
      // which would fill the shape a second time.
      outline.Draw(canvas, paint.SetStyle(Paint::Style::kStroke).SetStrokeWidth(kHairlineWidth));
    }
  }

  Shape shape_;
  Dp width_;
  bool is_opaque_;
  Rect rect_;
  Paint paint_;
};

}  // namespace

BackgroundModifierElement::BackgroundModifierElement(ZXValue<Background> background)
    : DrawBehindModifierElement(BackgroundName(), std::move(background), embedded_context()) {}

// Most boxes have a constant colour of their own, which would take a map of two allocations.
BackgroundModifierElement::BackgroundModifierElement(Color color)
    : DrawBehindModifierElement(BackgroundName(), ZXObservableObject(), embedded_context()),
      reading_(Reading::kPlainColor),
      plain_color_(color) {
  DeferProperty();
}

// A bound colour would otherwise be combined with the other parts into a background map at every
// change, and the map read back at every draw.
std::unique_ptr<BackgroundModifierElement> BackgroundModifierElement::Following(
    const ZXValue<Color>& color, std::optional<Shape> shape) {
  return std::unique_ptr<BackgroundModifierElement>(
      new BackgroundModifierElement(FollowingColor(), color, std::move(shape)));
}

BackgroundModifierElement::BackgroundModifierElement(FollowingColor, const ZXValue<Color>& color,
                                                     std::optional<Shape> shape)
    : DrawBehindModifierElement(BackgroundName(), ZXObservableObject(), embedded_context()),
      reading_(shape ? Reading::kOther : Reading::kPlainColor),
      follows_color_(true),
      following_shape_(std::move(shape)) {
  DeferPropertyOf(color);
}

Variant BackgroundModifierElement::DeferredPropertyValue() const {
  return Background(plain_color_).ToVariant();
}

ZXObservableObject& BackgroundModifierElement::PropertyMadeOf(const ZXObservableObject& color) {
  if (!made_property_) {
    // Made on the first request and then kept, so later calls return the same object. The mapping
    // captures a copy of the shape and not `this`.
    made_property_ = std::make_unique<ZXObservableObject>(
        color.Map([shape = following_shape_](const Variant& value) {
          return Background(Color::From(value), shape).ToVariant();
        }));
  }
  return *made_property_;
}

void BackgroundModifierElement::Draw(Canvas& canvas, Rect bounds) {
  // Goes first because a following element without a shape also has Reading::kPlainColor, while
  // its plain_color_ is not the bound colour.
  if (follows_color_) {
    DrawFollowing(canvas, bounds, Color::From(property_source().Value()));
    return;
  }
  if (reading_ == Reading::kPlainColor) {
    canvas.DrawRect(FillPaint(plain_color_), bounds);
    return;
  }
  const Background background = Background::From(property().Value());
  const bool plain = !background.shape && !background.border && !background.brush;
  // From here on a bare colour is drawn without looking at the property, for as long as reading_
  // stays as set here.
  reading_ = plain ? Reading::kPlainColor : Reading::kOther;
  if (plain) plain_color_ = background.color;
  DrawBackground(canvas, bounds, background);
}

void BackgroundModifierElement::DrawFollowing(Canvas& canvas, Rect bounds, Color color) {
  const Canvas::Position fill = canvas.NextPosition();
  if (following_shape_) {
    DrawBackground(canvas, bounds, Background(color, following_shape_));
  } else {
    canvas.DrawRect(FillPaint(color), bounds);
  }
  // Only a fill that takes up exactly one index can be recoloured: with 7 as the next index before
  // and 8 after, 7 is noted. An outline that takes none or several is not noted, nor is an index
  // above 65535, which would be cut short in the 16 bits of fill_index_.
  const bool noted = canvas.NextPosition().index == fill.index + 1 && fill.index <= UINT16_MAX;
  fill_recording_ = noted ? fill.recording : Canvas::kNoRecording;
  fill_index_ = static_cast<uint16_t>(fill.index);
}

// The fill keeps its outline, which depends on the bounds and the shape alone.
bool BackgroundModifierElement::CanRecolorRecording(const RenderLayer& layer) const {
  // fill_index_ means something only beside a valid fill_recording_, as DrawFollowing stores it in
  // either case.
  return follows_color_ && fill_recording_ != Canvas::kNoRecording &&
         layer.CanRecolorRecordedFill({fill_recording_, fill_index_});
}

bool BackgroundModifierElement::RecolorRecording(RenderLayer& layer) {
  if (!follows_color_ || fill_recording_ == Canvas::kNoRecording) return true;
  return layer.RecolorRecordedFill({fill_recording_, fill_index_},
                                   Color::From(property_source().Value()));
}

void BackgroundModifierElement::DrawBackground(Canvas& canvas, Rect bounds,
                                               const Background& background) {
  const Paint fill = FillPaint(background, bounds);
  std::optional<BorderPainter> border;
  // Made before the fill is drawn, since it decides whether the fill needs a draw of its own.
  if (background.border) border.emplace(*background.border, bounds);

  if (!background.shape) {
    canvas.DrawRect(fill, bounds);
  } else if (!border || !border->TryToTakeOverFill(*background.shape, fill)) {
    background.shape->CreateOutline(bounds)->Draw(canvas, fill);
  }
  if (border) border->Draw(canvas);
}

BorderModifierElement::BorderModifierElement(ZXValue<Border> border)
    : DrawBeforeModifierElement("border", std::move(border)) {}

// Defined here, where BorderReading is complete, as deleting it through reading_ requires.
BorderModifierElement::~BorderModifierElement() = default;

void BorderModifierElement::OnValueChanged() { reading_.reset(); }

bool BorderModifierElement::FillsWithin(const ZXPSize& size) const {
  // Without a reading, as before the first draw or after a change, the answer is no. Otherwise a 4
  // px border passes for a size of 4 by 10 and fails for 3 by 10.
  if (!reading_ || reading_->shape.type() == ShapeType::kGeneric) return false;
  const double width = reading_->width.ToPx();
  return width <= size.width && width <= size.height;
}

void BorderModifierElement::Draw(Canvas& canvas, Rect bounds) {
  const Variant& value = property().Value();
  if (!reading_ || reading_->value != value) reading_ = std::make_unique<BorderReading>(value);
  BorderPainter(*reading_, bounds).Draw(canvas);
}

IndicatorLineModifierElement::IndicatorLineModifierElement(ZXValue<BorderStroke> stroke)
    : DrawBehindModifierElement("indicator_line", std::move(stroke)) {}

void IndicatorLineModifierElement::Draw(Canvas& canvas, Rect bounds) {
  const BorderStroke stroke = BorderStroke::From(property().Value());
  Paint paint;
  stroke.brush.ApplyTo(bounds, paint);
  const double half = stroke.width.ToPx() / 2;
  // The line is centred on the bottom edge: with the bottom at 50 and a width of 2 it covers 49 to
  // 51, so half of it lies outside the bounds.
  canvas.DrawRect(paint, {bounds.left, bounds.bottom - half, bounds.right, bounds.bottom + half});
}

}  // namespace zxui
