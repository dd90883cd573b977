#pragma once

#include <functional>

#include "framework/zxui/foundation/modifier/zx_draw_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_layout_aware_element.h"
#include "framework/zxui/foundation/reactive/zx_value.h"

namespace zxui {

// The thumb to be drawn.
struct DrawScrollbarData {
  static ZXValue<DrawScrollbarData> Of(ZXValue<bool> visible, ZXValue<Rect> bounds);
  static DrawScrollbarData From(const Variant& variant);
  Variant ToVariant() const;

  Rect bounds;
  bool visible = false;
};

// Paints a thumb over the content while that is visible. Its bounds are relative to the view.
class DrawScrollbarModifierElement : public DrawBeforeModifierElement,
                                     public LayoutAwareModifierElement {
 public:
  // `on_size` is told the view's size as it is measured, so that a thumb that follows it is
  // settled within the same pass, and again before each drawing.
  DrawScrollbarModifierElement(ZXValue<bool> visible, ZXValue<Rect> bounds,
                               std::function<void(ZXPSize)> on_size,
                               std::function<void(Canvas&, const Rect&)> painter);

  void Draw(Canvas& canvas, Rect rect) override;
  void OnMeasured(ZXPSize size) override;

 private:
  const std::function<void(ZXPSize)> on_size_;
  const std::function<void(Canvas&, const Rect&)> painter_;
};

}  // namespace zxui
