#pragma once

#include <QEvent>
#include <QObject>
#include <QPoint>

namespace zxui {

class ZXQtViewRoot;

// Offers the pointer events of a whole window to a view root, and to the roots nested in it, before
// any widget sees them. It filters the application's events for as long as it lives.
class ZXPointerEventHandler final : public QObject {
 public:
  explicit ZXPointerEventHandler(ZXQtViewRoot* root);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct MouseEventKey {
    bool operator==(const MouseEventKey&) const = default;

    quint64 timestamp = 0;
    QEvent::Type type = QEvent::None;
    QPoint global;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
  };

  // Qt hands a mouse event that a widget ignores on to its parents.
  bool IsRepetition(const QEvent& event);

  ZXQtViewRoot* root_;
  MouseEventKey last_mouse_event_;
};

}  // namespace zxui
