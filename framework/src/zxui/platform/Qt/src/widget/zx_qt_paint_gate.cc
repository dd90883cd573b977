#include "zxui/platform/Qt/src/widget/zx_qt_paint_gate.h"

#include <QEvent>
#include <QWidget>

#include "framework/zxui/platform/Qt/zx_qt_abstract_view.h"

namespace zxui {
namespace {

// Qt covers the layers with such a widget whatever becomes of its paint event.
bool CoversLayers(const QWidget& widget) {
  return widget.autoFillBackground() || widget.testAttribute(Qt::WA_OpaquePaintEvent);
}

bool AdmitPaint(QWidget* widget) {
  for (; widget && !widget->isWindow() && !CoversLayers(*widget); widget = widget->parentWidget()) {
    if (ZXQtAbstractView* view = ZXQtAbstractView::From(widget)) {
      if (view->IsDrawing() || view->IsViewRoot() || view->IsCompositor()) return true;
      view->RepaintWhereShown(/*during_paint=*/true);
      return false;
    }
  }
  return true;
}

class PaintGate final : public QObject {
 public:
  void Watch(QObject* object) {
    if (!object->isWidgetType()) return;
    object->installEventFilter(this);
    for (QObject* child : object->children()) {
      if (!ZXQtAbstractView::From(child)) Watch(child);
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Polishing comes after a child has installed its own filters, so this one runs before them.
    if (event->type() == QEvent::ChildPolished) Watch(static_cast<QChildEvent*>(event)->child());
    return event->type() == QEvent::Paint && !AdmitPaint(static_cast<QWidget*>(watched));
  }
};

}  // namespace

void InstallPaintGate(QWidget* widget) {
  static PaintGate gate;
  gate.Watch(widget);
}

}  // namespace zxui
