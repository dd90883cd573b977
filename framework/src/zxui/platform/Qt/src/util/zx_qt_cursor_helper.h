#pragma once

#include <memory>

#include "base/async.h"
#include "zxui/platform/Qt/src/util/zx_tiny_downloader.h"

class QWidget;

namespace zxui {

struct Cursor;

// Shows the toolkit's cursors on one widget, which must outlive it. A cursor's image may arrive
// later; until then, and if it gives no still picture, the cursor stays as it is. GUI thread only.
class ZXQtCursorHelper {
 public:
  explicit ZXQtCursorHelper(QWidget* widget) : widget_(widget) {}

  // Gives up an image that is still loading. An unknown shape changes nothing.
  void ApplyCursorShape(const Cursor& cursor);
  // Shows the cursor's image, whatever its shape says.
  void ApplyCustomCursorShape(const Cursor& cursor);

 private:
  void StopLoadingImage();
  void LoadCursor(const Cursor& cursor);
  void LoadBase64Async(QByteArray text, const Cursor& cursor);
  void LoadImageFromUrl(const QUrl& url, const Cursor& cursor);

  QWidget* widget_;
  std::unique_ptr<base::AsyncTaskScope> task_scope_;  // Of the Base64 image being decoded.
  std::unique_ptr<ZXTinyDownloader> downloader_;
};

}  // namespace zxui
