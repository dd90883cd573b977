// The frame loop of a view root widget: pacing, layout, layer updates and painting.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include "base/log.h"
#include "base/scoped.h"
#include "base/time.h"
#include "framework/zxui/foundation/graphics/geometry/zx_constraints.h"
#include "framework/zxui/foundation/layout/zx_negotiation_mode.h"
#include "framework/zxui/foundation/view/zx_view_root.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_root.h"
#include "zxui/platform/Qt/src/runtime/zx_qt_paint_analyzer.h"
#include "zxui/platform/Qt/src/util/zx_qt_aligned_position_controller.h"
#include "zxui/platform/Qt/src/util/zx_qt_coverage.h"

namespace zxui {
namespace {

constexpr int64_t kFrameIntervalMs = 16;
// Beyond this many, building and clipping to an exact region costs more than it saves.
constexpr qsizetype kMaxExactDirtyRects = 128;
// The largest device pixel ratio at which a repaint of one colour is written without a painter.
constexpr double kMaxWholeRatio = 16;

int ToWidgetLength(double length) { return qRound(qBound<double>(0, length, QWIDGETSIZE_MAX)); }

// Where an area beside the widget may still show in it: off whole device pixels, the device pixels
// that the widget's edges halve show what lies within a pixel beyond them.
QRectF DeviceReachOf(const QRect& bounds, double ratio) {
  if (IsWhole(ratio)) return QRectF(bounds);
  return QRectF(bounds).adjusted(-1, -1, 1, 1);
}

// The union of the areas that many marks leave, or their hull where there are too many of them.
// Out of line, so that a change that marks one area runs through less code.
[[gnu::noinline]] QRegion RegionOfMany(std::span<const QRectF> rects, const QRect& bounds,
                                       double ratio, QPoint origin) {
  const QRectF area = DeviceReachOf(bounds, ratio);
  const auto covering = [&](const QRectF& visible) {
    return DeviceCoveringRect(visible, ratio, origin) & bounds;
  };
  QRegion region;
  QRect hull;
  qsizetype count = 0;
  for (const QRectF& rect : rects) {
    const QRectF visible = rect & area;
    if (visible.isEmpty()) continue;
    const QRect area = covering(visible);
    hull |= area;
    if (++count <= kMaxExactDirtyRects) region += area;
  }
  return count <= kMaxExactDirtyRects ? region : QRegion(hull);
}

// The widget's pixels that show `rects`, reaching every device pixel that one touches when the
// widget lies at `origin` in its native window, cut to `bounds`.
QRegion RegionOf(std::span<const QRectF> rects, const QRect& bounds, double ratio, QPoint origin) {
  // Most changes mark one area, which needs no union. A marked area has a size, so its part in
  // the bounds is found in line, as QRectF's intersection would find it.
  if (rects.size() != 1) return RegionOfMany(rects, bounds, ratio, origin);
  const QRectF& rect = rects.front();
  const QRectF area = DeviceReachOf(bounds, ratio);
  const double left = std::max(rect.left(), area.left());
  const double top = std::max(rect.top(), area.top());
  const double right = std::min(rect.right(), area.right());
  const double bottom = std::min(rect.bottom(), area.bottom());
  if (!(left < right && top < bottom)) return QRegion();
  const QRectF visible(left, top, right - left, bottom - top);
  return QRegion(DeviceCoveringRect(visible, ratio, origin) & bounds);
}

// Whether `to_device` takes whole pixels to whole device pixels.
bool OnWholeDevicePixels(const QTransform& to_device) {
  return to_device.type() <= QTransform::TxScale && IsWhole(to_device.m11()) &&
         IsWhole(to_device.m22()) && IsWhole(to_device.dx()) && IsWhole(to_device.dy());
}

}  // namespace

void ZXQtViewRoot::RequestFrame() {
  if (destroyed_ || frame_requested_ || frame_task_.IsPending()) return;
  const int64_t elapsed =
      last_frame_ms_ ? util::time::GetTickTimestampMsec() - *last_frame_ms_ : kFrameIntervalMs;
  if (elapsed < 0 || elapsed >= kFrameIntervalMs) {
    frame_requested_ = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest));
    return;
  }
  frame_task_.Post(
      [this] {
        frame_requested_ = true;
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(this, &request);
      },
      kFrameIntervalMs - elapsed);
}

void ZXQtViewRoot::RequestMeasureAndLayout() {
  if (std::exchange(layout_requested_, true)) return;
  QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

void ZXQtViewRoot::RequestPostFrame() {
  if (std::exchange(post_frame_requested_, true)) return;
  laid_out_for_post_frame_ = false;
  if (isVisible() && updatesEnabled()) {
    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest));
  }
  if (!HasNextMeasure()) RequestMeasureAndLayout();
}

bool ZXQtViewRoot::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) {
    if (!LayOutAndPaint()) return true;
  } else if (event->type() == QEvent::UpdateRequest && (frame_requested_ || layout_requested_)) {
    // A frame or a pass may be due first, though none is when a pass has just asked for its paint.
    const QPointer<ZXQtViewRoot> self(this);
    DoFrame();
    if (!self) return true;
    MeasureAndLayout(/*only_if_needed=*/true);
    if (!self) return true;
  }
  const bool handled = QWidget::event(event);
  // This widget's own request has Qt paint the window, which is over now.
  if (event->type() == QEvent::UpdateRequest && post_frame_after_paint_ &&
      !RunPostFrameAfterPaint()) {
    return handled;
  }
  switch (event->type()) {
    case QEvent::ParentChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
      UpdateOpaqueness();
      break;
    default:
      break;
  }
  return handled;
}

void ZXQtViewRoot::DoFrame() {
  if (destroyed_ || !std::exchange(frame_requested_, false)) return;
  last_frame_ms_ = util::time::GetTickTimestampMsec();
  InvokeOnFrame();
}

// The callbacks follow a layout pass, and the paint that it causes, if any.
void ZXQtViewRoot::DoPostFrame() {
  if (!IsPostFrameDue()) return;
  post_frame_requested_ = false;
  InvokeOnPostFrame();
}

bool ZXQtViewRoot::IsPostFrameDue() const {
  return !destroyed_ && post_frame_requested_ && laid_out_for_post_frame_ && !paint_expected_;
}

// Qt goes on painting the window once a paint event returns, and would find the widget gone if a
// callback deleted it there. The callbacks run when the paint is over: where this widget started
// it, as soon as it returns, and otherwise in an event of their own.
void ZXQtViewRoot::PostFrameAfterPaint() {
  if (std::exchange(post_frame_after_paint_, true)) return;
  QMetaObject::invokeMethod(
      this, [this] { RunPostFrameAfterPaint(); }, Qt::QueuedConnection);
}

bool ZXQtViewRoot::RunPostFrameAfterPaint() {
  if (!std::exchange(post_frame_after_paint_, false)) return true;
  const base::Lifetime::Scope alive(lifetime_);
  DoPostFrame();
  return static_cast<bool>(alive);
}

void ZXQtViewRoot::MeasureAndLayout(bool only_if_needed) {
  if (layout_requested_ || !only_if_needed) OnMeasureAndLayout();
}

// A change paints in the same turn of the event loop as its pass, not after Qt's own request.
bool ZXQtViewRoot::LayOutAndPaint() {
  if (!layout_requested_) return true;
  const base::Lifetime::Scope alive(lifetime_);
  // A nested event loop may run a pass of its own, which paints what it asked for.
  std::optional<QRegion> outer = std::exchange(repaint_after_pass_, QRegion());
  std::optional<double> outer_ratio = std::exchange(pass_pixel_ratio_, devicePixelRatioF());
  MeasureAndLayout(/*only_if_needed=*/true);
  if (!alive) return false;
  const QRegion region = *std::exchange(repaint_after_pass_, std::move(outer));
  if (!region.isEmpty()) repaint(region);
  if (!alive) return false;
  pass_pixel_ratio_ = outer_ratio;
  return !post_frame_after_paint_ || RunPostFrameAfterPaint();
}

double ZXQtViewRoot::PixelRatio() const {
  return pass_pixel_ratio_ ? *pass_pixel_ratio_ : devicePixelRatioF();
}

void ZXQtViewRoot::OnMeasureAndLayout() {
  if (destroyed_) return;
  if (measuring_) return RequestMeasureAndLayout();

  measuring_ = true;
  layout_requested_ = false;
  if (!repaint_with_pass_.isEmpty()) TakeRepaintWithPass();
  // A callback of the pass may delete this widget.
  const base::Lifetime::Scope alive(lifetime_);
  const QSize least = MinContentSize();
  const QSize most = MaxContentSize();
  const ZXPSize size = InvokeOnMeasureAndLayout(
      Constraints(least.width(), most.width(), least.height(), most.height()));
  if (!alive) return;
  DoContentSizeChanged({ToWidgetLength(size.width), ToWidgetLength(size.height)});
  measured_ = true;
  measuring_ = false;
  UpdateOpaqueness();
  RefreshSizeHints();
  if (!alive) return;
  laid_out_for_post_frame_ = true;
  // A request made during the pass may have had its event taken by a nested event loop.
  if (std::exchange(layout_requested_, false)) RequestMeasureAndLayout();
  position_controller_->TryAdjust();
  DoPostFrame();
}

// In a pass that paints, what was marked before it moves with any pixels that it scrolls.
void ZXQtViewRoot::TakeRepaintWithPass() {
  const QRegion region = std::exchange(repaint_with_pass_, {});
  if (repaint_after_pass_) {
    *repaint_after_pass_ += region;
  } else {
    update(region);
    updates_pending_ += region;
  }
}

void ZXQtViewRoot::DoContentSizeChanged(const QSize& size) {
  if (std::exchange(content_size_, size) == size) return;
  updateGeometry();
  if (no_measured_cache_) NotifyContentSizeChanged();
}

// The tree tells its root the size of the content, which only matters when the content decides.
void ZXQtViewRoot::OnMeasure(ZXQtMeasureMode mode, const QSizeF& min, const QSizeF& max,
                             QSizeF& result) {
  if (!no_measured_cache_) {
    result = min;
    return;
  }
  // The resize must not start a pass inside the tree's own traversal.
  const base::ScopedValue measuring(measuring_, true);
  pinned_to_content_ = true;
  ZXQtAbstractView::OnMeasure(mode, min, max, result);
}

void ZXQtViewRoot::SetNoMeasuredCache(bool no_cache) {
  no_measured_cache_ = no_cache;
  if (no_cache || !std::exchange(pinned_to_content_, false)) return;
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

std::optional<ZXQtViewRoot::SizeHints> ZXQtViewRoot::ContentSizeHints() const {
  if (!view_root_ || destroyed_ || measuring_) return std::nullopt;
  // A client's callback may free the tree or delete this widget while it answers; nothing is
  // asked after that.
  const base::Lifetime::Scope alive(lifetime_);
  bool gone = false;
  // The other axis is left open, as a widget's own hints leave it.
  constexpr double kOpen = QWIDGETSIZE_MAX;
  const auto ask = [&](NegotiationMode mode, double size) {
    if (gone) return 0.0;
    const double answer = view_root_->NegotiateSize(mode, size);
    gone = !alive || !view_root_ || destroyed_;
    return answer;
  };
  const double natural_width = ask(NegotiationMode::kMaxWidth, kOpen);
  const double natural_height = ask(NegotiationMode::kMaxHeight, natural_width);
  const double least_width = ask(NegotiationMode::kMinWidth, kOpen);
  const double least_height = ask(NegotiationMode::kMinHeight, natural_width);
  if (gone) return std::nullopt;
  return SizeHints{.natural = {ToWidgetLength(natural_width), ToWidgetLength(natural_height)},
                   .minimum = {ToWidgetLength(least_width), ToWidgetLength(least_height)}};
}

uint32_t ZXQtViewRoot::MeasuringTraversalCount() const {
  return view_root_ ? view_root_->MeasuringTraversalCount() : 0;
}

bool ZXQtViewRoot::AskSizeHints() const {
  const base::Lifetime::Scope alive(lifetime_);
  const uint32_t traversals = MeasuringTraversalCount();
  std::optional<SizeHints> hints = ContentSizeHints();
  if (!alive) return false;
  hints_traversal_ = traversals;
  size_hints_ = std::move(hints);
  return true;
}

// A pass that measured no view, such as one for a change of colour, leaves them as they are.
void ZXQtViewRoot::RefreshSizeHints() {
  if (!size_hints_ || MeasuringTraversalCount() == hints_traversal_) return;
  const std::optional<SizeHints> before = size_hints_;
  if (AskSizeHints() && size_hints_ != before) updateGeometry();
}

QSize ZXQtViewRoot::sizeHint() const {
  if (!size_hints_ && !AskSizeHints()) return {};
  if (size_hints_ && !size_hints_->natural.isEmpty()) return size_hints_->natural;
  return content_size_.isValid() ? content_size_ : SizeHint();
}

QSize ZXQtViewRoot::minimumSizeHint() const {
  if (!size_hints_ && !AskSizeHints()) return {};
  return size_hints_ ? size_hints_->minimum : QWidget::minimumSizeHint();
}

void ZXQtViewRoot::resizeEvent(QResizeEvent*) {
  layers_cover_.reset();
  const QPointer<ZXQtViewRoot> self(this);
  const bool was_resizing = std::exchange(in_resize_event_, true);
  if (ShouldIgnoreScale()) ReportScale(/*notify_window=*/true);
  if (!self) return;
  // The size just given bounds the pass even if it is the first, unless the content decides.
  if (!no_measured_cache_ && !resize_to_content_) measured_ = true;
  OnMeasureAndLayout();
  if (!self) return;

  if (resize_to_content_ && content_size_.isValid() && size() != content_size_) {
    resize(content_size_);
  } else {
    position_controller_->OnResized();
    position_controller_->TryAdjust();
  }
  if (self) in_resize_event_ = was_resizing;
}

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
  if (layer_root_->TakeCoverMayHaveChanged()) layers_cover_.reset();
}

void ZXQtViewRoot::RequestDraw() {
  if (const auto scroll = layer_root_->PickScroll()) MovePixels(scroll->area, scroll->delta);
  if (layer_root_->dirty_rects().empty()) return;
  QRegion region = RegionOf(layer_root_->dirty_rects(), rect(), PixelRatio(), OriginInWindow());
  layer_root_->ClearDirtyRects();
  if (!isVisible() || !region.isEmpty()) paint_expected_ = true;
  if (repaint_after_pass_ && !graphicsEffect()) {
    // Most passes mark one area, which is kept as it is rather than shared.
    QRegion& repaint = *repaint_after_pass_;
    if (repaint.isEmpty()) {
      repaint = std::move(region);
    } else {
      repaint += region;
    }
  } else {
    RequestRepaint(region);
  }
}

void ZXQtViewRoot::RequestRepaint(const QRegion& region) {
  // An effect spreads a change beyond its own area.
  if (graphicsEffect()) {
    update();
    updates_pending_ = rect();
  } else if (repaint_after_pass_) {
    *repaint_after_pass_ += region;
  } else if (layout_requested_) {
    repaint_with_pass_ += region;
  } else {
    update(region);
    updates_pending_ += region;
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
  if (!repaint_after_pass_ || graphicsEffect() || !on_device_pixels) {
    layer_root_->MarkDirty(area);
    return;
  }
  // What this pass has marked is out of date in the pixels that move, and what they bring over its
  // old place is not. What Qt has been asked for and not yet painted is out of date on the screen,
  // where it is and where it moves to.
  QRegion& repaint = *repaint_after_pass_;
  repaint = (repaint - area) + (repaint.translated(delta) & area);
  repaint += updates_pending_ + (updates_pending_.translated(delta) & area);
  scroll(delta.x(), delta.y(), area);
}

void ZXQtViewRoot::paintEvent(QPaintEvent* event) {
  if (destroyed_ || !measured_) return;
  if (measuring_) {
    KLOG(kInfo) << "don't draw in measuring.";
    update(event->region());
    updates_pending_ += event->region();
    return;
  }
  paint_expected_ = true;
  updates_pending_ = {};
  // Qt has decided before the pass, which may change what the layers cover.
  const bool painted_beneath = !testAttribute(Qt::WA_OpaquePaintEvent);
  MeasureAndLayout(/*only_if_needed=*/true);
  DoDraw(event->region(), painted_beneath);
  paint_expected_ = false;
  if (IsPostFrameDue()) PostFrameAfterPaint();
}

void ZXQtViewRoot::DoDraw(const QRegion& region, bool painted_beneath) {
  if (region.isEmpty()) return;
  // What was asked for counts as painted, even where an opaque child keeps the root from it.
  if (follow_up_.isEmpty()) {
    last_painted_ = region;
  } else {
    last_painted_ = region + std::exchange(follow_up_, {});
  }
  if (!paint_analyzer_ && PaintSolid(region)) return;
  QPainter painter(this);
  const QTransform& to_device = painter.deviceTransform();
  const bool on_device_pixels = OnWholeDevicePixels(to_device);
  // What lies beneath the layers shows wherever no opaque fill hides it.
  class PaintsBeneath final : public ZXQtLayerRoot::Beneath {
   public:
    PaintsBeneath(ZXQtViewRoot& root, QPainter& painter, const QRegion& region, QPointF scale)
        : root_(root), painter_(painter), region_(region), scale_(scale) {}
    void Paint() override {
      if (!root_.LayersHide(region_, scale_)) root_.PaintBeneath(painter_, region_);
    }

   private:
    ZXQtViewRoot& root_;
    QPainter& painter_;
    const QRegion& region_;
    QPointF scale_;  // On whole device pixels, which a search for fills side by side needs.
  };
  const bool beneath_unsettled = !painted_beneath && !LayersCover();
  // Qt keeps the painter of a paint event to its region, and exactly so on whole device pixels,
  // unless another painter that it shares already clips or turns it. Plain fills then need no
  // clip of the painter's own, whose setting and dropping cost more than they do, and the
  // question whether anything shows beneath them waits with the clip: a fill that the paint
  // draws first over all of the region answers it without a search.
  const QPaintEngine* engine = painter.paintEngine();
  std::optional<ZXQtLayerRoot::DeferredClip> clip;
  std::optional<PaintsBeneath> beneath;
  if (on_device_pixels && engine && engine->type() == QPaintEngine::Raster &&
      !painter.hasClipping()) {
    if (beneath_unsettled) {
      beneath.emplace(*this, painter, region, QPointF(to_device.m11(), to_device.m22()));
    }
    clip.emplace(*layer_root_, &painter, region, beneath ? &*beneath : nullptr);
  } else {
    if (beneath_unsettled &&
        !(on_device_pixels && LayersHide(region, QPointF(to_device.m11(), to_device.m22())))) {
      PaintBeneath(painter, region);
    }
    ZXQtLayerRoot::Clip(&painter, region);
  }
  const int64_t start_us = util::time::GetTickTimestampUsec();
  // What lies in the device pixels that the region's edges halve is painted there too. On whole
  // device pixels that is the region itself, which is then painted without a copy.
  if (const double ratio = PixelRatio(); IsWhole(ratio)) {
    layer_root_->Paint(&painter, region, rect());
  } else {
    layer_root_->Paint(&painter, DeviceReach(region, ratio, OriginInWindow()), rect());
  }
  if (clip) clip->SettleBeneath();
  last_paint_ms_ = std::max<int64_t>(util::time::GetTickTimestampUsec() - start_us, 0) / 1000;
  if (paint_analyzer_) {
    if (clip) clip->Apply();
    paint_analyzer_->OnPaint(&painter, region);
  }
}

// A repaint that the layers leave in one opaque colour, as that of a recoloured box, writes the
// colour into the image that Qt has the widget paint into, as a painter's fill would, without
// opening a painter. Only where Qt paints the widget into an image of its own kind, on whole
// device pixels: painting into another painter's device (`QWidget::render`) or onto another kind
// of device takes a painter as before.
bool ZXQtViewRoot::PaintSolid(const QRegion& region) {
  if (region.rectCount() != 1 || sharedPainter()) return false;
  QPoint redirection;
  QPaintDevice* device = redirected(&redirection);
  if (!device || device->devType() != QInternal::Image) return false;
  QImage& image = *static_cast<QImage*>(device);
  switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      break;
    default:
      return false;
  }
  const double ratio = image.devicePixelRatio();
  if (!IsWhole(ratio) || ratio < 1 || ratio > kMaxWholeRatio) return false;
  const auto scale = static_cast<int>(ratio);
  // A painter on the widget maps its point p to the image's (p - redirection) * ratio.
  const QRect area = region.boundingRect();
  const QRect pixels((area.topLeft() - redirection) * scale, area.size() * scale);
  if (!image.rect().contains(pixels)) return false;
  const int64_t start_us = util::time::GetTickTimestampUsec();
  const std::optional<QRgb> color = layer_root_->SolidColorOf(QRectF(area));
  if (!color) return false;
  layer_root_->PaintedSolid();
  // Opaque, so the same in each of the three formats.
  uchar* const bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    std::fill_n(reinterpret_cast<QRgb*>(bits + y * stride) + pixels.left(), pixels.width(), *color);
  }
  last_paint_ms_ = std::max<int64_t>(util::time::GetTickTimestampUsec() - start_us, 0) / 1000;
  return true;
}

void ZXQtViewRoot::PaintBeneath(QPainter& painter, const QRegion& region) {
  if (PaintsOwnWindowBackground()) {
    // Before the clip, which would take the fill off Qt's quickest path.
    PaintWindowBackground(painter, region);
  } else {
    // What Qt has left there shows through until the next paint, which Qt paints beneath.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    update(region);
    updates_pending_ += region;
  }
}

// A window's background is one colour that needs no painter of Qt's own, unless it is translucent,
// styled or left out.
bool ZXQtViewRoot::PaintsOwnWindowBackground() const {
  return isWindow() && !autoFillBackground() && !testAttribute(Qt::WA_NoSystemBackground) &&
         !testAttribute(Qt::WA_TranslucentBackground) && !testAttribute(Qt::WA_StyledBackground) &&
         palette().brush(QPalette::Window).style() == Qt::SolidPattern;
}

// As Qt paints a window's background: its alpha goes in as it stands.
void ZXQtViewRoot::PaintWindowBackground(QPainter& painter, const QRegion& region) const {
  const QColor color = palette().color(QPalette::Window);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (const QRect& rect : region) painter.fillRect(rect, color);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

bool ZXQtViewRoot::LayersCover() {
  if (!layers_cover_) layers_cover_ = layer_root_->Hides(rect());
  return *layers_cover_;
}

// A repaint inside one box is most often all under its fill, and a whole window under the fills of
// its rows.
bool ZXQtViewRoot::LayersHide(const QRegion& region, QPointF device_scale) {
  constexpr int kMaxSearchedRects = 4;
  if (region.rectCount() > kMaxSearchedRects) return false;
  return std::ranges::all_of(
      region, [&](const QRect& rect) { return layer_root_->Covers(QRectF(rect), device_scale); });
}

// Qt paints nothing under a widget that paints every pixel of it.
void ZXQtViewRoot::UpdateOpaqueness() {
  const bool opaque = LayersCover() || PaintsOwnWindowBackground();
  if (opaque != testAttribute(Qt::WA_OpaquePaintEvent)) {
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
  }
}

void ZXQtViewRoot::InvokeRender(int64_t layer_id, QPainter* painter, const QRectF& rect) {
  if (ZXQtLayer* layer = layer_root_->FindSubLayerById(layer_id)) {
    layer_root_->PaintLayer(*layer, painter, rect, /*force=*/true);
  } else {
    KLOG(kError) << "no such layer (" << layer_id << ")";
  }
}

// The region only grows, so two layers that each lie over the other's widget come to an end.
void ZXQtViewRoot::RepaintWidgetLayer(int64_t layer_id, bool during_paint) {
  ZXQtLayer* layer = layer_root_->FindSubLayerById(layer_id);
  if (!layer || (during_paint && !layer->IsTurnedOrScaled())) return;
  const QRectF screen_rect = layer->ScreenRect();
  const QRegion shown = RegionOf({&screen_rect, 1}, rect(), PixelRatio(), OriginInWindow());
  if (!during_paint && repaint_after_pass_) {
    *repaint_after_pass_ += shown;
    return;
  }
  if (!during_paint) {
    updates_pending_ += shown;
    return update(shown);
  }
  if ((shown - last_painted_).isEmpty()) return;
  follow_up_ += shown + last_painted_;
  updates_pending_ += follow_up_;
  update(follow_up_);
}

NativeViewRoot::FrameDump ZXQtViewRoot::DumpFrame(const char* format) {
  if (content_size_.isEmpty()) return nullptr;
  QBuffer buffer;
  if (!grab(QRect(QPoint(), content_size_)).save(&buffer, format)) return nullptr;
  return std::make_shared<std::vector<uint8_t>>(buffer.data().begin(), buffer.data().end());
}

void ZXQtViewRoot::SetRepaintOverlay(bool enabled) {
  if (enabled == IsRepaintOverlayEnabled()) return;
  if (enabled) {
    KLOG(kTrace) << "enable repaint overlay for " << this;
    paint_analyzer_ = std::make_unique<PaintAnalyzer>([this](QRect area) {
      update(area);
      updates_pending_ += area;
    });
  } else {
    paint_analyzer_.reset();
    update();
    updates_pending_ = rect();
  }
}

}  // namespace zxui
