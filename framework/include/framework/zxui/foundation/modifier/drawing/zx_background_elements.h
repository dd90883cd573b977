#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/slab_pool.h"
#include "framework/zxui/foundation/graphics/paint/zx_background.h"
#include "framework/zxui/foundation/graphics/render/zx_canvas.h"
#include "framework/zxui/foundation/modifier/zx_draw_modifier_element.h"
#include "framework/zxui/foundation/reactive/zx_value.h"

namespace zxui {

// Paints a Background under the content.
class BackgroundModifierElement : private ZXEmbeddedContext<DrawBehindModifierElementContext>,
                                  public DrawBehindModifierElement,
                                  public base::Pooled<BackgroundModifierElement> {
 public:
  explicit BackgroundModifierElement(ZXValue<Background> background);
  // A constant fill of `color` alone, which is known to be plain without reading it back. Its
  // property is made when it is first read.
  explicit BackgroundModifierElement(Color color);
  // A fill of `color`, in `shape` if there is one, which follows the colour. Its property reads as
  // the background of each value and is made when it is first read.
  static std::unique_ptr<BackgroundModifierElement> Following(const ZXValue<Color>& color,
                                                              std::optional<Shape> shape = {});

  void Draw(Canvas& canvas, Rect bounds) override;
  void OnValueChanged() override {
    if (!follows_color_) reading_ = Reading::kUnread;
  }
  // A background that follows its colour records one fill, whose paint takes the new colour.
  bool CanRecolorRecording(const RenderLayer& layer) const override;
  bool RecolorRecording(RenderLayer& layer) override;
  bool DrawsByBoundsAlone() const override { return true; }
  bool FillsWithinBounds() const override { return reading_ == Reading::kPlainColor; }

 protected:
  Variant DeferredPropertyValue() const override;
  ZXObservableObject& PropertyMadeOf(const ZXObservableObject& color) override;

 private:
  struct FollowingColor {};
  BackgroundModifierElement(FollowingColor, const ZXValue<Color>& color,
                            std::optional<Shape> shape);

  void DrawBackground(Canvas& canvas, Rect bounds, const Background& background);
  // Draws the fill of a background that follows its colour, and notes where it went.
  void DrawFollowing(Canvas& canvas, Rect bounds, Color color);

  // What the value has been found to be since it last changed. Only a plain colour is kept, which
  // most backgrounds are; the others are read at each draw.
  enum class Reading : uint8_t { kUnread, kPlainColor, kOther };

  Reading reading_ = Reading::kUnread;
  // The colour is the property's source, and is read at each draw.
  bool follows_color_ = false;
  // Where such a background's fill was last recorded, if it took one operation: the index here,
  // the recording with the plain colour, which it does not use. Both fit where the element has
  // room to spare.
  uint16_t fill_index_ = 0;
  union {
    Color plain_color_;  // unless the background follows its colour
    uint32_t fill_recording_ = Canvas::kNoRecording;
  };
  // The constant shape of a background that follows its colour.
  std::optional<Shape> following_shape_;
  // The property of a background that follows a colour, once it has been read.
  std::unique_ptr<ZXObservableObject> made_property_;
};

// What a border element last read of its border.
struct BorderReading;

// Paints a Border over the content, inside the bounds. One without width paints nothing.
class BorderModifierElement : public DrawBeforeModifierElement {
 public:
  explicit BorderModifierElement(ZXValue<Border> border);
  ~BorderModifierElement() override;

  void Draw(Canvas& canvas, Rect bounds) override;
  void OnValueChanged() override;
  bool DrawsByBoundsAlone() const override { return true; }
  // A border along a shape of its own kind is stroked inside bounds at least as wide and as high
  // as the border: in narrower ones the stroke crosses over and reaches beyond them. Along a path
  // it is smoothed by a line that reaches beyond them.
  bool FillsWithin(const ZXPSize& size) const override;

 private:
  // The border as it was last read, kept for as long as the property holds the same value: a
  // layer that is recorded again at every resize would otherwise read the map each time.
  std::unique_ptr<BorderReading> reading_;
};

// Paints a band under the content, centred on the bottom edge.
class IndicatorLineModifierElement : public DrawBehindModifierElement {
 public:
  explicit IndicatorLineModifierElement(ZXValue<BorderStroke> stroke);

  void Draw(Canvas& canvas, Rect bounds) override;
  bool DrawsByBoundsAlone() const override { return true; }
};

}  // namespace zxui
