#include "zxui/platform/Qt/src/util/zx_qt_cursor_helper.h"

#include <optional>

#include <QWidget>

#include "framework/zxui/foundation/graphics/image/zx_cursor.h"

namespace zxui {
namespace {

std::optional<Qt::CursorShape> ToQtShape(Cursor::Shape shape) {
  using enum Cursor::Shape;
  if (shape >= kArrow && shape <= kClosedHand) return static_cast<Qt::CursorShape>(shape);
  if (shape == kFallbackArrow) return Qt::ArrowCursor;
  if (shape == kDragCopy) return Qt::DragCopyCursor;
  if (shape == kDragMove) return Qt::DragMoveCursor;
  if (shape == kDragLink) return Qt::DragLinkCursor;
  return std::nullopt;
}

}  // namespace

void ZXQtCursorHelper::ApplyCursorShape(const Cursor& cursor) {
  const std::optional<Qt::CursorShape> shape = ToQtShape(cursor.shape);
  if (widget_ && shape) widget_->setCursor(*shape);
}

}  // namespace zxui
