// Picture bytes, as the image view takes them from files, packs and downloads: decoded for a view
// at each content scale, measured and costed, drawn with each content scale mode, started as an
// animation and turned into pixmaps.
#include <QGuiApplication>
#include <QPainter>

#include "base/looper.h"
#include "fuzz_support.h"
#include "zxui/platform/Qt/src/widget/image/image_provider.h"
#include "zxui/platform/Qt/src/widget/image/zx_qt_image_factory.h"

namespace {

using namespace zxui;

// The screen's pixels for each logical one.
constexpr double kContentScales[] = {1, 1.25, 1.5, 2};
// In logical pixels.
constexpr int kViewSide = 24;
constexpr ContentScale kModes[] = {ContentScale::None,      ContentScale::Crop,
                                   ContentScale::Fit,       ContentScale::FillHeight,
                                   ContentScale::FillWidth, ContentScale::Inside,
                                   ContentScale::FillBounds};

// Each mode may prepare a pixmap of its own, of up to some millions of pixels, so each scale draws
// only some of them, and an input stays within its time.
void Show(BaseImage& image, double scale, size_t first_mode) {
  const QSizeF logical = image.LogicalSize();
  if (image.IsValid() && !(logical.width() >= 0 && logical.height() >= 0)) std::abort();

  QImage screen((QSizeF(kViewSide, kViewSide) * scale).toSize(),
                QImage::Format_ARGB32_Premultiplied);
  screen.setDevicePixelRatio(scale);
  screen.fill(Qt::transparent);
  QPainter painter(&screen);
  image.SetColorFilter(Qt::red, BlendMode::kSourceAtop);
  for (size_t mode = first_mode; mode < std::size(kModes); mode += std::size(kContentScales)) {
    image.DrawImage(&painter, QRect(0, 0, kViewSide, kViewSide), kModes[mode]);
  }
  painter.end();
  image.StartAnimation(1);
  image.ToPixmap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication application(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto bytes = std::make_shared<std::vector<uint8_t>>(data, data + size);
  QImageFactory factory;
  for (size_t i = 0; i < std::size(kContentScales); ++i) {
    const double scale = kContentScales[i];
    // As the view asks for a picture it shows whole.
    const int side = static_cast<int>(std::ceil(kViewSide * scale));
    const auto content = factory.Decode(bytes, {.width = side, .height = side});
    const bool is_still = content->type == QImageContentType::StaticImage;
    if (is_still && (content->image.width() > side || content->image.height() > side)) {
      std::abort();
    }
    if (factory.Cost(*content) < 0) std::abort();
    factory.Width(*content);
    factory.Height(*content);
    if (const auto image = BaseImage::MakeFromContent(content, nullptr)) Show(*image, scale, i);
  }
  const QByteArray encoded(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  Show(*BaseImage::MakeFromBytes(encoded, nullptr), 1, 1);
  // The reports of animations that were started, and what Qt posted for itself.
  base::threading::LooperThread::MainLooper()->RunDueTasks();
  QCoreApplication::sendPostedEvents();
  return 0;
}
