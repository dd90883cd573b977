#pragma once

#include <QWidget>

namespace zxui {

// The widget face of native views that are mere containers. It has no size until it is placed, and
// pointer events pass through it to the widgets behind.
class ZXQtContentView : public QWidget {
  Q_OBJECT

 public:
  explicit ZXQtContentView(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Names a widget for Qt's debugging aids: "<class_name>:<its address>".
void NameByAddress(QWidget* widget, const char* class_name);

}  // namespace zxui
