#pragma once

#include <QWidget>

#include "framework/zxui/platform/Qt/zx_qt_view.h"

namespace zxui {

// "system.draggable_area": marks where the window can be dragged, for its style helper to find.
class ZXQtDraggableArea final : public QWidget, public ZXQtOperationSupportView {
 public:
  ZXQtDraggableArea();

  bool IsTitlebarLike() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool ignore_pointer_consumed_ = false;
  bool redelivering_ = false;
};

}  // namespace zxui
