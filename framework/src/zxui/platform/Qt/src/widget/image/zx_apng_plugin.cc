// Teaches Qt's image readers, and so QMovie, the format "apng".

#define QT_STATICPLUGIN

#include <QImageIOPlugin>
#include <QImageReader>
#include <QPainter>
#include <QVariant>

#include "zxui/platform/Qt/src/widget/image/zx_apng_file.h"

namespace zxui {
namespace {

constexpr char kFormat[] = "apng";
constexpr QImage::Format kCanvasFormat = QImage::Format_ARGB32_Premultiplied;
// Room for a colour profile or a text ahead of the animation's announcement.
constexpr qint64 kHeadSize = 64 << 10;

// Checked against the canvas, because Qt's PNG reader sees the frames, which may be much smaller.
bool ExceedsAllocationLimit(const QSize& size) {
  constexpr qint64 kPixelsPerMegabyte = (1 << 20) / sizeof(QRgb);
  const qint64 limit = QImageReader::allocationLimit() * kPixelsPerMegabyte;
  return limit > 0 && qint64{size.width()} * size.height() > limit;
}

// Gives each frame as the whole picture that shows while it lasts.
class ApngHandler final : public QImageIOHandler {
 public:
  bool canRead() const override { return next_frame_ < imageCount(); }

  // Draws the frame over a copy of the canvas and returns the result. `next_frame_` advances at
  // the very end, so a frame that fails to decode remains the next one. `canRead` also ensures
  // that `File()` holds a value here.
  bool read(QImage* image) override {
    if (!canRead()) return false;
    const ApngFile::Frame& frame = File()->frames()[next_frame_];
    const QImage pixels = File()->Decode(frame);
    if (pixels.isNull() || (next_frame_ == 0 && !ClearCanvas())) return false;

    *image = canvas_;
    // Painting detaches `*image` from `canvas_`, which keeps the state before this frame for
    // kRestore.
    QPainter painter(image);
    // Source mode copies transparent pixels as well, so the frame replaces its area rather than
    // mixing with it.
    if (!frame.blends) painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(frame.area.topLeft(), pixels);
    painter.end();

    Dispose(frame, *image);
    delay_ms_ = frame.delay_ms;
    ++next_frame_;
    return true;
  }

  // A frame builds on those before it, so the only jump is back to the start.
  bool jumpToImage(int number) override {
    // The canvas is not touched here: the next read sees frame 0 and clears it.
    if (number == 0) next_frame_ = 0;
    return number == next_frame_;
  }

  int imageCount() const override { return File() ? static_cast<int>(File()->frames().size()) : 0; }
  // This is -1 until a frame has been read.
  int currentImageNumber() const override { return next_frame_ - 1; }
  int nextImageDelay() const override { return delay_ms_; }
  // Qt counts the repeats, and has -1 for no end.
  int loopCount() const override { return File() ? File()->play_count() - 1 : 0; }

  bool supportsOption(ImageOption option) const override {
    return option == Size || option == Animation;
  }
  QVariant option(ImageOption option) const override {
    if (option == Animation) return true;
    return option == Size && File() ? File()->size() : QVariant();
  }

 private:
  // Reads and parses the device on first use, from const methods too, hence the mutable members.
  // `parsed_` is set before parsing, so a failed file is not tried again on a device already read
  // to its end. Without a device the flag stays unset and a later call can still parse.
  const std::optional<ApngFile>& File() const {
    if (device() && !std::exchange(parsed_, true)) {
      file_ = ApngFile::Parse(device()->readAll());
      if (file_ && ExceedsAllocationLimit(file_->size())) file_.reset();
    }
    return file_;
  }

  bool ClearCanvas() {
    if (!allocateImage(File()->size(), kCanvasFormat, &canvas_)) return false;
    canvas_.fill(Qt::transparent);
    return true;
  }

  // Prepares the canvas for the next frame. With kRestore it is left as it was before this frame;
  // otherwise it takes over the shown picture, and kClear then empties the frame's area.
  void Dispose(const ApngFile::Frame& frame, const QImage& shown) {
    if (frame.dispose == ApngFile::Dispose::kRestore) return;
    canvas_ = shown;
    if (frame.dispose == ApngFile::Dispose::kKeep) return;
    QPainter painter(&canvas_);
    // Painting transparency in the default mode would change nothing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(frame.area, Qt::transparent);
  }

  mutable bool parsed_ = false;
  mutable std::optional<ApngFile> file_;
  QImage canvas_;  // What the next frame is drawn onto.
  int next_frame_ = 0;
  int delay_ms_ = 0;
};

}  // namespace

class ZXApngPlugin final : public QImageIOPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "zx_apng_plugin.json")

 public:
  Capabilities capabilities(QIODevice* device, const QByteArray& format) const override {
    if (format == kFormat) return CanRead;
    // Peeking leaves the device's position alone, so the handler or another format's reader still
    // gets the file from its start.
    const bool recognised = format.isEmpty() && device && device->isReadable() &&
                            ApngFile::IsAnimated(device->peek(kHeadSize));
    return recognised ? CanRead : Capabilities();
  }

  // The caller owns the handler. Nothing is read until the handler is first asked about the
  // picture.
  QImageIOHandler* create(QIODevice* device, const QByteArray&) const override {
    auto* handler = new ApngHandler;
    handler->setDevice(device);
    handler->setFormat(kFormat);
    return handler;
  }
};

}  // namespace zxui

#include "zx_apng_plugin.moc"

// A static plugin is not found by searching plugin directories; this registers it with Qt.
Q_IMPORT_PLUGIN(ZXApngPlugin)
