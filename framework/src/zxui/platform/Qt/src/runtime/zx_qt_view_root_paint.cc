// How a view root widget paints: its paint event, what lies beneath the layers, and a repaint in
// one colour.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <QBuffer>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include "base/log.h"
#include "base/time.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_root.h"
#include "zxui/platform/Qt/src/runtime/zx_qt_paint_analyzer.h"
#include "zxui/platform/Qt/src/util/zx_qt_coverage.h"
#include "zxui/platform/Qt/src/util/zx_qt_text_helper.h"

namespace zxui {
namespace {

// The largest device pixel ratio at which a repaint of one colour is written without a painter.
constexpr double kMaxWholeRatio = 16;

// Whether `to_device` takes whole pixels to whole device pixels.
bool OnWholeDevicePixels(const QTransform& to_device) {
  return to_device.type() <= QTransform::TxScale && IsWhole(to_device.m11()) &&
         IsWhole(to_device.m22()) && IsWhole(to_device.dx()) && IsWhole(to_device.dy());
}

}  // namespace

void ZXQtViewRoot::paintEvent(QPaintEvent* event) {
  if (destroyed_ || !measured_) return;
  if (measuring_) {
    KLOG(kInfo) << "don't draw in measuring.";
    AskQtToPaint(event->region());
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
  ZXQtTextHelper::DropGlyphsNotPaintedBy(*this);
  last_paint_ms_ = std::max<int64_t>(util::time::GetTickTimestampUsec() - start_us, 0) / 1000;
  if (paint_analyzer_) {
    if (clip) clip->Apply();
    paint_analyzer_->OnPaint(&painter, region);
  }
}

// A repaint that the layers leave to rectangles of opaque colours, as that of a recoloured box and
// its frame, writes the colours into the image that Qt has the widget paint into, as a painter's
// fills would, without opening a painter. Only where Qt paints the widget into an image of its own
// kind, on whole device pixels: painting into another painter's device (`QWidget::render`) or onto
// another kind of device takes a painter as before.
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
  SolidFills fills;
  if (!layer_root_->SolidFillsOf(QRectF(area), scale, fills)) return false;
  layer_root_->PaintedSolid();
  // Opaque, so the same in each of the three formats.
  uchar* const bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  for (const SolidFill& fill : std::span(fills.fills).first(fills.count)) {
    // On whole device pixels, as the search has found every fill that it gives.
    const QRectF shown = Intersect(fill.rect, QRectF(area)).translated(-QPointF(redirection));
    const QRect part(QPoint(static_cast<int>(std::lround(shown.left() * scale)),
                            static_cast<int>(std::lround(shown.top() * scale))),
                     QPoint(static_cast<int>(std::lround(shown.right() * scale)) - 1,
                            static_cast<int>(std::lround(shown.bottom() * scale)) - 1));
    for (int y = part.top(); y <= part.bottom(); ++y) {
      std::fill_n(reinterpret_cast<QRgb*>(bits + y * stride) + part.left(), part.width(),
                  fill.color);
    }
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
    AskQtToPaint(region);
  }
}

// A window's background is one colour that needs no painter of Qt's own, unless it is translucent,
// styled or left out.
bool ZXQtViewRoot::PaintsOwnWindowBackground() const {
  return isWindow() && !autoFillBackground() && !testAttribute(Qt::WA_NoSystemBackground) &&
         !testAttribute(Qt::WA_TranslucentBackground) && !testAttribute(Qt::WA_StyledBackground) &&
         HasSolidWindowBrush();
}

// `palette()` first works out which colour group is current, which costs more than all the rest of
// the question; most palettes give the window the same kind of brush in every group.
bool ZXQtViewRoot::HasSolidWindowBrush() const {
  if (window_brush_ == WindowBrush::kUnknown) {
    const QPalette& colors = palette();
    const auto solid = [&](QPalette::ColorGroup group) {
      return colors.brush(group, QPalette::Window).style() == Qt::SolidPattern;
    };
    const bool active = solid(QPalette::Active);
    if (active != solid(QPalette::Inactive) || active != solid(QPalette::Disabled)) {
      window_brush_ = WindowBrush::kDependsOnGroup;
    } else {
      window_brush_ = active ? WindowBrush::kSolid : WindowBrush::kNotSolid;
    }
  }
  if (window_brush_ == WindowBrush::kDependsOnGroup) {
    return palette().brush(QPalette::Window).style() == Qt::SolidPattern;
  }
  return window_brush_ == WindowBrush::kSolid;
}

// As Qt paints a window's background: its alpha goes in as it stands.
void ZXQtViewRoot::PaintWindowBackground(QPainter& painter, const QRegion& region) const {
  const QColor color = palette().color(QPalette::Window);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (const QRect& rect : region) painter.fillRect(rect, color);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

bool ZXQtViewRoot::LayersCover() {
  if (!layers_cover_known_) {
    layers_cover_ = layer_root_->Hides(rect());
    layers_cover_known_ = true;
  }
  return layers_cover_;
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

NativeViewRoot::FrameDump ZXQtViewRoot::DumpFrame(const char* format) {
  if (content_size_.isEmpty()) return nullptr;
  QBuffer buffer;
  if (!grab(QRect(QPoint(), content_size_)).save(&buffer, format)) return nullptr;
  return std::make_shared<std::vector<uint8_t>>(buffer.data().begin(), buffer.data().end());
}

}  // namespace zxui
