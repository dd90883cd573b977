/*
 * Supplies native widgets that record what they receive, and a view that puts them into a tree.
 * The two widget classes register themselves under their kind strings during static
 * initialization. NativeLeaf passes such a string to its base, so the kind alone ties a view to
 * its widget class. Event handlers append to public vectors, which a test reads through probe().
 */
#pragma once

#include <vector>

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "framework/zxui/foundation/view/zx_concrete_view.h"
#include "framework/zxui/platform/Qt/zx_qt_view.h"
#include "framework/zxui/platform/Qt/zx_qt_view_factory.h"
#include "framework/zxui/platform/Qt/zx_qt_window_events.h"

namespace kelmar::test {

// A native widget of 60 by 40 that is green on its left half and notes what reaches it.
class ProbeWidget : public QWidget, public zxui::ZXQtView {
 public:
  static constexpr char kKind[] = "test.probe";

  ProbeWidget() : ZXQtView(kKind) {}

  using ZXQtView::DispatchEvent;
  using ZXQtView::kRemovedHiddenProperty;
  using ZXQtView::RegisterSetter;
  using ZXQtView::RenderInCompositor;
  using ZXQtView::SharedSetterEntry;
  using ZXQtView::ShareSetters;

  bool IsCompositor() const override { return compositor; }
  QSize sizeHint() const override { return {60, 40}; }
  void OnWindowStateChanged(zxui::ZXQtWindowState state, bool, const Variant*) override {
    window_states.push_back(state);
  }

  QColor color = Qt::green;
  bool compositor = false;
  bool wants_copies = false;
  std::vector<QPoint> presses;
  std::vector<int> keys;
  std::vector<zxui::ZXQtWindowState> window_states;

 protected:
  void paintEvent(QPaintEvent*) override {
    // The division rounds down: at a width of 60 this fills x from 0 to 29. The rest stays
    // unpainted, so what lies behind can show there.
    QPainter(this).fillRect(0, 0, width() / 2, height(), color);
  }
  void mousePressEvent(QMouseEvent* event) override { presses.push_back(event->pos()); }
  void keyPressEvent(QKeyEvent* event) override {
    keys.push_back(event->key());
    // Qt delivers a key event as accepted; ignoring it lets the parent widget have the key too.
    event->ignore();
  }
  bool ZXPointerEventFilter(zxui::PointerEvent&) override { return wants_copies; }

 private:
  static inline const bool kRegistered = zxui::RegisterQtViewKind<ProbeWidget>(kKind);

 protected:
  ProbeWidget(QWidget* parent, const char* kind) : QWidget(parent), ZXQtView(kind) {}
};

// A probe of a kind whose widget is made inside its parent.
class ParentedProbeWidget final : public ProbeWidget {
 public:
  // Hides the base's kKind. NativeLeaf defaults to the base's, so this one has to be passed
  // explicitly.
  static constexpr char kKind[] = "test.parented_probe";

  explicit ParentedProbeWidget(QWidget* parent) : ProbeWidget(parent, kKind) {}

 private:
  static inline const bool kRegistered = zxui::RegisterQtViewKind<ParentedProbeWidget>(kKind);
};

// A view for a native widget of any kind.
class NativeLeaf : public zxui::LeafConcreteView {
 public:
  explicit NativeLeaf(zxui::ModifierObject modifier = {}, const char* kind = ProbeWidget::kKind)
      : LeafConcreteView(kind, std::move(modifier), {}, zxui::ConcreteViewFlags::kPointerInput) {}

  // The native view must exist by now. The cast crosses from the view interface to QWidget, and
  // throws std::bad_cast if the object is no widget.
  QWidget& widget() const { return dynamic_cast<QWidget&>(*GetNativeView()); }
  ProbeWidget& probe() const { return dynamic_cast<ProbeWidget&>(*GetNativeView()); }
};

}  // namespace kelmar::test
