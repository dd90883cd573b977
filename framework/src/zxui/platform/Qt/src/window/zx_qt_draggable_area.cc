#include "zxui/platform/Qt/src/window/zx_qt_draggable_area.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>

#include "framework/zxui/platform/Qt/zx_qt_content_view.h"
#include "framework/zxui/platform/Qt/zx_qt_view_factory.h"

namespace zxui {
namespace {

constexpr char kKind[] = "system.draggable_area";
// The name of both the view's property and the widget's.
constexpr char kTitlebarLike[] = "titlebar_like";

const bool kRegistered = RegisterQtViewKind<ZXQtDraggableArea>(kKind);

}  // namespace

ZXQtDraggableArea::ZXQtDraggableArea() : ZXQtOperationSupportView(kKind) {
  NameByAddress(this, "ZXQtDraggableArea");
  RegisterSetter("ignore_pointer_consumed",
                 [this](const Variant* value) { ignore_pointer_consumed_ = value->AsBoolean(); });
  RegisterSetter(kTitlebarLike,
                 [this](const Variant* value) { setProperty(kTitlebarLike, value->AsBoolean()); });
}

bool ZXQtDraggableArea::IsTitlebarLike() const { return property(kTitlebarLike).toBool(); }

// The second delivery reaches the event filters that were installed during the first.
void ZXQtDraggableArea::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  if (ignore_pointer_consumed_ || redelivering_) return;
  const QPointer<QWidget> self(this);
  redelivering_ = true;
  QCoreApplication::sendEvent(this, event);
  if (self) redelivering_ = false;
}

}  // namespace zxui
