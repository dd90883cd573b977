// What a view root widget repaints: the areas that layer changes mark, and how Qt is asked to
// paint them.
#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "base/log.h"
#include "base/scoped.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_root.h"
#include "zxui/platform/Qt/src/runtime/zx_qt_paint_analyzer.h"
#include "zxui/platform/Qt/src/util/zx_qt_coverage.h"

namespace zxui {
namespace {

// Beyond this many, building and clipping to an exact region costs more than it saves.
constexpr qsizetype kMaxExactDirtyRects = 128;

// Where an area beside the widget may still show in it: off whole device pixels, the device pixels
// that the widget's edges halve show what lies within a pixel beyond them.
QRectF DeviceReachOf(const QRect& bounds, double ratio) {
  if (IsWhole(ratio)) return QRectF(bounds);
  return QRectF(bounds).adjusted(-1, -1, 1, 1);
}

// The part of `rect` in `area`, found in line as QRectF's intersection would find it; empty where
// they do not overlap.
QRectF Within(const QRectF& rect, const QRectF& area) {
  const double left = std::max(rect.left(), area.left());
  const double top = std::max(rect.top(), area.top());
  const double right = std::min(rect.right(), area.right());
  const double bottom = std::min(rect.bottom(), area.bottom());
  if (!(left < right && top < bottom)) return {};
  return {left, top, right - left, bottom - top};
}

// The rectangle operations of a union, in line: a repaint runs them once or twice, and Qt's own
// would each be code that little else runs. The rectangles are normalized, as covering ones are.
QRect Overlap(const QRect& one, const QRect& other) {
  return {QPoint(std::max(one.left(), other.left()), std::max(one.top(), other.top())),
          QPoint(std::min(one.right(), other.right()), std::min(one.bottom(), other.bottom()))};
}

QRect Hull(const QRect& one, const QRect& other) {
  if (one.isEmpty()) return other;
  return {QPoint(std::min(one.left(), other.left()), std::min(one.top(), other.top())),
          QPoint(std::max(one.right(), other.right()), std::max(one.bottom(), other.bottom()))};
}

int64_t AreaOf(const QRect& rect) {
  return rect.isEmpty() ? 0 : int64_t{rect.width()} * rect.height();
}

// The union of the areas that many marks leave, or their hull where there are too many of them.
// Marks that together fill a rectangle, as those of two buttons side by side, give that rectangle
// without a union of regions: it is what Qt's region of them would hold. Out of line, so that a
// change that marks one area runs through less code.
[[gnu::noinline]] QRegion RegionOfMany(std::span<const QRectF> rects, const QRect& bounds,
                                       double ratio, QPoint origin) {
  const QRectF area = DeviceReachOf(bounds, ratio);
  QRegion region;
  QRect hull;
  // While the areas so far fill `hull` exactly, its area; `region` is then not kept.
  int64_t filled = 0;
  qsizetype count = 0;
  for (const QRectF& rect : rects) {
    const QRectF visible = Within(rect, area);
    if (visible.isEmpty()) continue;
    const QRect covering = Overlap(DeviceCoveringRect(visible, ratio, origin), bounds);
    ++count;
    if (covering.isEmpty()) continue;
    const QRect joined = Hull(hull, covering);
    if (filled >= 0) {
      const int64_t both = filled + AreaOf(covering) - AreaOf(Overlap(hull, covering));
      if (AreaOf(joined) == both) {
        hull = joined;
        filled = both;
        continue;
      }
      region = QRegion(hull);
      filled = -1;
    }
    hull = joined;
    if (count <= kMaxExactDirtyRects) region += covering;
  }
  return filled >= 0 || count > kMaxExactDirtyRects ? QRegion(hull) : region;
}

// The widget's pixels that show `rects`, reaching every device pixel that one touches when the
// widget lies at `origin` in its native window, cut to `bounds`.
QRegion RegionOf(std::span<const QRectF> rects, const QRect& bounds, double ratio, QPoint origin) {
  // Most changes mark one area, which needs no union.
  if (rects.size() != 1) return RegionOfMany(rects, bounds, ratio, origin);
  const QRectF visible = Within(rects.front(), DeviceReachOf(bounds, ratio));
  if (visible.isEmpty()) return QRegion();
  return QRegion(Overlap(DeviceCoveringRect(visible, ratio, origin), bounds));
}

}  // namespace

void ZXQtViewRoot::ConstructLayerTree(RenderLayerSkeletonNode tree) {
  layer_root_->ConstructLayerTree(tree);
  FollowLayerChanges();
}

void ZXQtViewRoot::UpdateLayerTree(std::vector<RenderLayerOperation> operations) {
  {
    const base::ScopedValue updating(updating_layers_, true);
    for (const RenderLayerOperation& operation : operations) layer_root_->Apply(operation);
  }
  FollowLayerChanges();
  RequestDraw();
}

void ZXQtViewRoot::UpdateLayers(std::span<const LayerDisplayListAndPropertiesUpdateItem> items) {
  layer_root_->UpdateLayerInfos(items);
  FollowLayerChanges();
  RequestDraw();
}

void ZXQtViewRoot::UpdateLayerProperties(std::vector<LayerPropertiesUpdate> items) {
  layer_root_->UpdateLayerPropertiesInBatches(items);
  FollowLayerChanges();
  RequestDraw();
}

// Most changes leave what covers the root as it was, and asking again would search it.
void ZXQtViewRoot::FollowLayerChanges() {
  if (layer_root_->TakeCoverMayHaveChanged()) layers_cover_known_ = false;
}

void ZXQtViewRoot::RequestDraw() {
  if (const auto scroll = layer_root_->PickScroll()) MovePixels(scroll->area, scroll->delta);
  if (layer_root_->dirty_rects().empty()) return;
  QRegion region = RegionOf(layer_root_->dirty_rects(), rect(), PixelRatio(), OriginInWindow());
  layer_root_->ClearDirtyRects();
  if (!isVisible() || !region.isEmpty()) paint_expected_ = true;
  if (graphicsEffect()) {
    AskQtToPaintAll();
  } else if (QRegion* repaint = PassRepaint()) {
    // Most passes mark one area, which is kept as it is rather than shared.
    if (repaint->isEmpty()) {
      *repaint = std::move(region);
    } else {
      *repaint += region;
    }
  } else if (layout_requested_) {
    repaint_with_pass_ += region;
  } else {
    AskQtToPaint(region);
  }
}

QPoint ZXQtViewRoot::OriginInWindow() const {
  if (isWindow() || internalWinId()) return {};
  const QWidget* native = nativeParentWidget();
  return mapTo(native ? native : window(), QPoint());
}

// Qt moves the pixels only in an opaque widget, and paints the area afresh in any other.
void ZXQtViewRoot::MovePixels(QRect area, QPoint delta) {
  const double ratio = PixelRatio();
  const bool on_device_pixels = IsWhole(delta.x() * ratio) && IsWhole(delta.y() * ratio);
  QRegion* const pass_repaint = PassRepaint();
  if (!pass_repaint || graphicsEffect() || !on_device_pixels) {
    layer_root_->MarkDirty(area);
    return;
  }
  // What this pass has marked is out of date in the pixels that move, and what they bring over its
  // old place is not. What Qt has been asked for and not yet painted is out of date on the screen,
  // where it is and where it moves to.
  QRegion& repaint = *pass_repaint;
  repaint = (repaint - area) + (repaint.translated(delta) & area);
  repaint += updates_pending_ + (updates_pending_.translated(delta) & area);
  scroll(delta.x(), delta.y(), area);
}

// The region only grows, so two layers that each lie over the other's widget come to an end.
void ZXQtViewRoot::RepaintWidgetLayer(int64_t layer_id, bool during_paint) {
  ZXQtLayer* layer = layer_root_->FindSubLayerById(layer_id);
  if (!layer) return;
  // Qt repaints the root where a widget that asked for a paint lies, but off whole device pixels
  // it leaves out the device pixels that the widget's edges halve, which show part of it.
  if (during_paint && !layer->IsTurnedOrScaled() && IsWhole(PixelRatio())) return;
  const QRectF screen_rect = layer->ScreenRect();
  const QRegion shown = RegionOf({&screen_rect, 1}, rect(), PixelRatio(), OriginInWindow());
  if (!during_paint) {
    if (QRegion* repaint = PassRepaint()) {
      *repaint += shown;
    } else {
      AskQtToPaint(shown);
    }
    return;
  }
  if ((shown - last_painted_).isEmpty()) return;
  follow_up_ += shown + last_painted_;
  AskQtToPaint(follow_up_);
}

void ZXQtViewRoot::SetRepaintOverlay(bool enabled) {
  if (enabled == IsRepaintOverlayEnabled()) return;
  if (enabled) {
    KLOG(kTrace) << "enable repaint overlay for " << this;
    paint_analyzer_.reset(new PaintAnalyzer([this](QRect area) { AskQtToPaint(area); }));
  } else {
    paint_analyzer_.reset();
    AskQtToPaintAll();
  }
}

}  // namespace zxui
