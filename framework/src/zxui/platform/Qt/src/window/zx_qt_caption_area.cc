/*
 * Marks the top-level window around a piece of content as having a caption area. When the widget
 * is shown or its native window id changes, it sets a flag on the window and then sends it a
 * refresh event. Mouse events are merely logged, and each event goes on to QWidget afterwards.
 */
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "base/log.h"
#include "framework/zxui/platform/Qt/zx_qt_content_view.h"
#include "framework/zxui/platform/Qt/zx_qt_view.h"
#include "framework/zxui/platform/Qt/zx_qt_view_factory.h"
#include "framework/zxui/platform/Qt/zx_qt_window_events.h"

namespace zxui {
namespace {

constexpr char kKind[] = "system.caption_area";

// Tells the owner of the window around it that the content has a caption.
class ZXQtCaptionArea final : public QWidget, public ZXQtOperationSupportView {
 public:
  ZXQtCaptionArea() : ZXQtOperationSupportView(kKind) {
    KLOG(kTrace) << "[qt caption area] alloc, this = " << this;
    NameByAddress(this, "ZXQtCaptionArea");
  }
  ~ZXQtCaptionArea() override { KLOG(kTrace) << "[qt caption area] dealloc, this = " << this; }

 protected:
  bool event(QEvent* event) override {
    const auto is_left = [event] {
      return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    };
    switch (event->type()) {
      case QEvent::WinIdChange:
        KLOG(kTrace) << "[qt caption area] win id change, this = " << this;
        MarkCaptionAreaFlag();
        break;
      case QEvent::Show:
        KLOG(kTrace) << "[qt caption area] show, this = " << this;
        MarkCaptionAreaFlag();
        break;
      case QEvent::MouseButtonPress:
        if (is_left()) KLOG(kTrace) << "[qt caption area] mouse left button press, this = " << this;
        break;
      case QEvent::MouseButtonRelease:
        if (is_left()) {
          KLOG(kTrace) << "[qt caption area] mouse left button release, this = " << this;
        }
        break;
      case QEvent::MouseButtonDblClick:
        KLOG(kTrace) << "[qt caption area] mouse double click, this = " << this;
        break;
      default:
        break;
    }
    return QWidget::event(event);
  }

 private:
  // window() is looked up on each call, because the widget may have been moved under another
  // top-level window since the last one. The property goes first: sendEvent delivers before it
  // returns, so a handler of the refresh can already read the flag.
  void MarkCaptionAreaFlag() {
    window()->setProperty("exist_caption_area_flag", true);
    ZXQTWindowEvent refresh(WindowEventType::kRefreshNativeWindowState);
    refresh.SetParams(&Variant::EmptyVariant());
    QCoreApplication::sendEvent(window(), &refresh);
  }
};

// Runs during static initialization, with the same kind string that the constructor hands to its
// base.
const bool kRegistered = RegisterQtViewKind<ZXQtCaptionArea>(kKind);

}  // namespace
}  // namespace zxui
