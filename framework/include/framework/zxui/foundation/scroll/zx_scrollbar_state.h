#pragma once

#include <memory>

#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/foundation/scroll/zx_scroll_types.h"

namespace zxui {

// A thumb along its track, in pixels.
struct ScrollbarValue {
  static ScrollbarValue From(const Variant& variant);
  Variant ToVariant() const;

  bool visible = false;
  double offset = 0;
  double length = 0;
};

// The model of one scrollbar: where its thumb lies for a scroll position, and whether it shows.
// Positions are in the view's own pixels. GUI thread only.
class ScrollbarState {
 public:
  // `margin` is the gap between the thumb and the view's far edge.
  static std::shared_ptr<ScrollbarState> Create(ScrollOrientation orientation,
                                                ZXValue<ScrollState> state,
                                                ZXValue<ScrollbarMode> mode, ZXValue<Dp> thickness,
                                                ZXValue<Dp> margin);

  virtual ~ScrollbarState() = default;

  virtual ZXValue<ScrollbarValue> value() const = 0;
  virtual ZXValue<Rect> bounds() const = 0;
  virtual ZXValue<bool> visible() const = 0;
  // Whether the press under way began on the thumb.
  virtual bool thumb_pressed() const = 0;
  // How far the content must scroll for the thumb to follow the delta of a `DragEvent`.
  virtual double ContentDeltaOf(const Offset& drag_delta) const = 0;

  virtual void OnPointerDown(const Offset& position) = 0;
  virtual void OnPointerUp() = 0;
  virtual void OnHoverEnter() = 0;
  virtual void OnHoverExit() = 0;
  virtual void OnScroll(double delta, bool drag) = 0;
  // Also takes the density in scope, at which the thickness and the margin are laid out from now
  // on.
  virtual void SetViewportSize(const ZXPSize& size) = 0;
};

}  // namespace zxui
