/*
 * Keeps a table from capture key to layer and turns a layer into encoded image bytes on request.
 * Layer roots enter and withdraw their layers in places_; GetCapture looks the key up there,
 * paints the layer at once and leaves the encoding to a posted task, whose result goes to the
 * callback.
 */
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_capturable_helper.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include "base/log.h"
#include "base/scope_singleton.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer_properties.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_root.h"

namespace {

using zxui::CaptureResult;

base::ScopeSingleton<ZXQtCapturableHelper> g_instance;

struct ZXQtCaptureBundle {
  CaptureResult result;
  std::vector<uint8_t> bytes;
};

QImage Render(zxui::ZXQtLayerRoot& root, zxui::ZXQtLayer& layer) {
  const QRectF bounds = layer.info().bounds;
  // toSize rounds, so bounds of 0.4 by 10 give a width of 0 and a null image, which Encode later
  // reports as kEncodingFailed.
  QImage image(bounds.size().toSize(), QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.translate(-bounds.topLeft());
  root.PaintLayer(layer, &painter, bounds, /*force=*/false);
  painter.end();
  return image;
}

ZXQtCaptureBundle Encode(const QImage& image, const QByteArray& format) {
  QBuffer buffer;
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format)) {
    return {CaptureResult::kEncodingFailed, {}};
  }
  return {CaptureResult::kSuccess, {buffer.data().begin(), buffer.data().end()}};
}

}  // namespace

void ZXGetCapture(const zxui::LayerGlobalKey& key, const char* format,
                  zxui::CaptureCallback callback) {
  ZXQtCapturableHelper::SharedInstance()->GetCapture(key.value, format, std::move(callback));
}

ZXQtCapturableHelper* ZXQtCapturableHelper::SharedInstance() { return g_instance.Get(); }

void ZXQtCapturableHelper::GetCapture(int64_t key, const char* format,
                                      zxui::CaptureCallback callback) {
  if (!callback) {
    KLOG(kError) << "no callback, skip capture.";
    return;
  }
  const auto place = places_.find(key);
  // This and the other early failures call the callback before GetCapture returns, so callers must
  // be ready for that.
  if (place == places_.end()) return callback(CaptureResult::kUnknownKey, {});
  if (!format || !QImageWriter::supportedImageFormats().contains(format)) {
    return callback(CaptureResult::kUnsupportedFormat, {});
  }
  zxui::ZXQtLayerRoot& root = *place->second.root;
  zxui::ZXQtLayer* layer = root.FindSubLayerById(place->second.layer_id);
  if (!layer) return callback(CaptureResult::kLayerGone, {});
  if (layer->info().bounds.isEmpty()) return callback(CaptureResult::kEmptyBounds, {});

  // The captures are evaluated right here, so the layer is painted before the task is posted. The
  // task owns its image and a copy of the format, and needs neither the layer nor the caller's
  // string.
  base::async::Async::PostTaskWithScope(
      task_scope_,
      [image = Render(root, *layer), format = QByteArray(format)] { return Encode(image, format); },
      [callback = std::move(callback)](ZXQtCaptureBundle bundle) {
        callback(bundle.result, std::move(bundle.bytes));
      });
}

void ZXQtCapturableHelper::RetainCapturableLayer(int64_t key, zxui::ZXQtLayerRoot* root,
                                                 int64_t layer_id) {
  const Place place{root, layer_id};
  // A new key goes in with `place`, so the exchange returns the same value and nothing is logged.
  // Only a key held by a different place reaches the error, by then already overwritten.
  if (std::exchange(places_.try_emplace(key, place).first->second, place) == place) return;
  KLOG(kError) << "capture key (" << key << ") retained another layer (" << layer_id << ") of "
               << static_cast<const void*>(root);
}

void ZXQtCapturableHelper::ReleaseCapturableLayer(int64_t key, zxui::ZXQtLayerRoot* root,
                                                  int64_t layer_id) {
  const auto place = places_.find(key);
  if (place != places_.end() && place->second == Place{root, layer_id}) places_.erase(place);
}

// Drops every entry of the root, whose pointer would otherwise dangle in places_. GetIfExists
// keeps this from creating a helper that has nothing to release.
void ZXQtCapturableHelper::ReleaseCapturableLayers(const zxui::ZXQtLayerRoot* root) {
  if (ZXQtCapturableHelper* helper = g_instance.GetIfExists()) {
    std::erase_if(helper->places_, [root](const auto& entry) { return entry.second.root == root; });
  }
}
