#include "framework/zxui/ui/drawing/zx_custom_render.h"

#include <utility>

namespace zxui {
namespace {

constexpr char kData[] = "data";

}  // namespace

CustomRenderView::CustomRenderView(Modifier modifier, ZXObservableObject data, DrawFunction draw)
    : LeafNaturalView(std::move(modifier), ViewTraits::kSelfDrawing, {}), draw_(std::move(draw)) {
  SetPropertyWithFlags(kData, std::move(data), PropertyFlags::kRedraw);
}

MeasureResult CustomRenderView::PerformMeasure(const Constraints& constraints) {
  return Layout(constraints.min_width, constraints.min_height);
}

double CustomRenderView::PerformMeasureNegotiation(NegotiationMode, double) { return 0; }

void CustomRenderView::PerformDraw(Canvas& canvas, Rect rect) {
  // A copy, because the function may change the data.
  if (draw_) draw_(canvas, rect, Variant(GetProperty(kData).Value()));
}

}  // namespace zxui

using namespace zxui;

View& ZXCustomRender(Modifier modifier, ZXObservableObject data,
                     CustomRenderView::DrawFunction draw) {
  return ZXMake<CustomRenderView>(std::move(modifier), std::move(data), std::move(draw));
}

View& ZXCustomRender(const ZXValue<ZXDSize>& size, ZXObservableObject data,
                     std::function<void(Canvas&, Rect)> draw) {
  return ZXCustomRender(Modifier().Size(size), std::move(data),
                        [draw = std::move(draw)](Canvas& canvas, Rect rect, const Variant&) {
                          if (draw) draw(canvas, rect);
                        });
}

View& ZXCustomRender(const ZXValue<ZXDSize>& size, std::function<void(Canvas&, Rect)> draw) {
  return ZXCustomRender(size, Variant(), std::move(draw));
}
