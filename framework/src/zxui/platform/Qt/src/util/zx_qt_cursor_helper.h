#pragma once

class QWidget;

namespace zxui {

struct Cursor;

// Shows the toolkit's cursors on one widget. GUI thread only.
class ZXQtCursorHelper {
 public:
  explicit ZXQtCursorHelper(QWidget* widget) : widget_(widget) {}

  // An unknown shape changes nothing.
  void ApplyCursorShape(const Cursor& cursor);

 private:
  QWidget* widget_;
};

}  // namespace zxui
