#pragma once

#include <functional>

#include "framework/zxui/foundation/graphics/render/zx_canvas.h"
#include "framework/zxui/foundation/view/zx_natural_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

// A leaf that a function of the client draws. It takes the smallest size allowed.
class CustomRenderView : public LeafNaturalView {
 public:
  using DrawFunction = std::function<void(Canvas&, Rect, const Variant& data)>;

  CustomRenderView(Modifier modifier, ZXObservableObject data, DrawFunction draw);

 protected:
  using LeafNaturalView::PerformMeasure;
  using LeafNaturalView::PerformMeasureNegotiation;

  MeasureResult PerformMeasure(const Constraints& constraints) override;
  double PerformMeasureNegotiation(NegotiationMode mode, double size) override;
  void PerformDraw(Canvas& canvas, Rect rect) override;

 private:
  const DrawFunction draw_;
};

}  // namespace zxui

// Makes a view that `draw` paints, anew whenever `data` changes. The rectangle is in pixels.
zxui::View& ZXCustomRender(zxui::Modifier modifier, ZXObservableObject data,
                           zxui::CustomRenderView::DrawFunction draw);
zxui::View& ZXCustomRender(const ZXValue<ZXDSize>& size, ZXObservableObject data,
                           std::function<void(zxui::Canvas&, zxui::Rect)> draw);
zxui::View& ZXCustomRender(const ZXValue<ZXDSize>& size,
                           std::function<void(zxui::Canvas&, zxui::Rect)> draw);
