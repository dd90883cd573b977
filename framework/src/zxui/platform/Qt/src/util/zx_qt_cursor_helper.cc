/*
 * Puts a stock shape or a loaded image on the helper's widget as its cursor. Files, package
 * entries and bitmaps are loaded at once, while Base64 text and remote URLs deliver their bytes
 * later through OnDataReady; images from either route are shown by SetCursorImpl. The helper owns
 * the pending loads and gives them up before it sets a known shape or starts on another image, so
 * that a late image does not replace a newer cursor.
 */
#include "zxui/platform/Qt/src/util/zx_qt_cursor_helper.h"

#include <optional>

#include <QUrl>
#include <QWidget>

#include "base/fs_util.h"
#include "base/log.h"
#include "framework/zxui/foundation/graphics/image/zx_cursor.h"
#include "zxui/platform/Qt/src/widget/image/image_provider.h"
#include "zxui/platform/Qt/src/widget/image/zx_qt_bitmap.h"

namespace zxui {
namespace {

using util::file_system::FSUtil;

std::optional<Qt::CursorShape> ToQtShape(Cursor::Shape shape) {
  using enum Cursor::Shape;
  // The cast needs the values from kArrow to kClosedHand to equal Qt's own; the shapes below are
  // matched by name.
  if (shape >= kArrow && shape <= kClosedHand) return static_cast<Qt::CursorShape>(shape);
  if (shape == kFallbackArrow) return Qt::ArrowCursor;
  if (shape == kDragCopy) return Qt::DragCopyCursor;
  if (shape == kDragMove) return Qt::DragMoveCursor;
  if (shape == kDragLink) return Qt::DragLinkCursor;
  return std::nullopt;
}

// Answers null both when the read fails and when the bytes give no valid image, and SetCursorImpl
// then leaves the cursor alone.
BaseImage::Ptr LoadImageFromZipFSPackage(const std::string& path, QWidget* widget) {
  std::vector<uint8_t> bytes;
  if (!FSUtil::ReadFSFile(path, bytes)) {
    KLOG(kError) << "ReadFSFile fail, path:" << path;
    return nullptr;
  }
  BaseImage::Ptr image = BaseImage::MakeFromBytes(QByteArrayView(bytes).toByteArray(), widget);
  if (image->IsValid()) return image;
  FSUtil::LogLoadImageFailEvent(path, bytes);
  KLOG(kError) << "load image fail, path:" << path;
  return nullptr;
}

void SetCursorImpl(QWidget* widget, const BaseImage::Ptr& image, const Cursor& cursor) {
  const QPixmap pixmap = image ? image->ToPixmap() : QPixmap();
  if (pixmap.isNull()) return;
  const Offset hotspot = cursor.hotspot.value_or(Offset::Unspecified());
  widget->setCursor(QCursor(pixmap, static_cast<int>(hotspot.x), static_cast<int>(hotspot.y)));
}

// The receiver of an image that comes later. It does not refer to the helper, which may be moved.
auto OnDataReady(QWidget* widget, const Cursor& cursor) {
  // The cursor is copied because the caller's reference may be gone when the bytes arrive.
  return [widget, cursor](const QByteArray& bytes) {
    SetCursorImpl(widget, BaseImage::MakeFromBytes(bytes, widget), cursor);
  };
}

}  // namespace

void ZXQtCursorHelper::ApplyCursorShape(const Cursor& cursor) {
  if (cursor.shape == Cursor::Shape::kCustom) return ApplyCustomCursorShape(cursor);
  const std::optional<Qt::CursorShape> shape = ToQtShape(cursor.shape);
  // Checked before the pending load is given up, so that an unknown shape lets an earlier image
  // still arrive.
  if (!widget_ || !shape) return;
  StopLoadingImage();
  widget_->setCursor(*shape);
}

void ZXQtCursorHelper::ApplyCustomCursorShape(const Cursor& cursor) {
  StopLoadingImage();
  if (widget_) LoadCursor(cursor);
}

// Resets both loads, since the earlier image may have come by the other route than the next one.
void ZXQtCursorHelper::StopLoadingImage() {
  downloader_.reset();
  task_scope_.reset();
}

void ZXQtCursorHelper::LoadCursor(const Cursor& cursor) {
  const Drawable drawable = cursor.drawable.value_or(Drawable::Empty());
  const Variant& data = drawable.data();
  const char* text = data.AsCStr();
  BaseImage::Ptr image;
  switch (drawable.type()) {
    case Drawable::Type::kAssetImage:
    case Drawable::Type::kFileImage:
      image = FSUtil::IsFSFilePath(text)
                  ? LoadImageFromZipFSPackage(text, widget_)
                  : BaseImage::MakeFromFile(QString::fromUtf8(text), widget_);
      break;
    case Drawable::Type::kBitmap:
      image = BaseImage::MakeFromBitmap(ZXQtBitmap::HeldBy(data), widget_);
      break;
    case Drawable::Type::kBase64String:
      return LoadBase64Async(text, cursor);
    default:
      if (const QUrl url(QString::fromUtf8(text)); !url.isValid()) {
        KLOG(kInfo) << "skip the invalid uri [" << (data.IsString() ? text : "nullptr") << "]";
      } else if (url.isLocalFile()) {
        image = BaseImage::MakeFromFile(url.toLocalFile(), widget_);
      } else {
        LoadImageFromUrl(url, cursor);
      }
  }
  // After a download has been started, or an address skipped, the image is null here and this call
  // does nothing.
  SetCursorImpl(widget_, image, cursor);
}

// Taking the text as a QByteArray copies the C string, so the task does not depend on the
// drawable's lifetime.
void ZXQtCursorHelper::LoadBase64Async(QByteArray text, const Cursor& cursor) {
  task_scope_ = std::make_unique<base::AsyncTaskScope>();
  base::async::Async::PostTaskWithScope(
      *task_scope_, [text = std::move(text)] { return QByteArray::fromBase64(text); },
      OnDataReady(widget_, cursor));
}

void ZXQtCursorHelper::LoadImageFromUrl(const QUrl& url, const Cursor& cursor) {
  downloader_ = std::make_unique<ZXTinyDownloader>(url, OnDataReady(widget_, cursor));
}

}  // namespace zxui
