#pragma once

#include "framework/zxui/platform/Qt/zx_qt_content_view.h"
#include "framework/zxui/platform/Qt/zx_qt_view.h"

namespace zxui {

// The base of the native window views of both generations: an invisible widget that watches the
// application's events for those that concern the top-level window around it.
class ZXQtWindowView : public ZXQtContentView, public ZXQtOperationSupportView {
 public:
  ~ZXQtWindowView() override;

  bool eventFilter(QObject* watched, QEvent* event) final;

 protected:
  explicit ZXQtWindowView(const char* type);

  // Sees every event of the application, and answers whether it stops here. The view's listeners
  // may delete this widget.
  virtual bool ObserveEvent(QObject* watched, QEvent& event) = 0;

  // Asks the view, and ignores the event if that refuses; otherwise tells it that the window
  // closes.
  bool IsCloseInterrupted(QEvent& close);
  // False when a listener has deleted this widget.
  bool Report(int64_t id, const Variant& params = {});
};

}  // namespace zxui
