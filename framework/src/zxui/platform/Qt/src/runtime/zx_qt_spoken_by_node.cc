/*
 * Marks widgets with a dynamic property and gives silent interfaces to the objects in them. The
 * mark is looked up along the parent chain at each query, so what a widget gains after it was
 * marked is covered too. An unmarked object yields null, with which an accessibility factory
 * leaves the object to Qt.
 */
#include "zxui/platform/Qt/src/runtime/zx_qt_spoken_by_node.h"

#include <QAccessible>
#include <QWidget>

#include "zxui/platform/Qt/src/util/zx_qt_objects.h"

namespace zxui {
namespace {

constexpr char kSpokenByNode[] = "zx_spoken_by_node";

// Stands for an object of a marked widget. Qt's cache deletes it with the object.
class SilentAccessible final : public QAccessibleInterface {
 public:
  explicit SilentAccessible(QObject* object) : object_(object) {}

  bool isValid() const override { return false; }
  QObject* object() const override { return object_; }
  // Without parent or children, nothing leads from here to another interface.
  QAccessibleInterface* parent() const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text) const override { return {}; }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::NoRole; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = true;
    return state;
  }

 private:
  QObject* const object_;
};

}  // namespace

void MarkSpokenByNode(QWidget* widget) { widget->setProperty(kSpokenByNode, true); }

QWidget* SpokenByNode(QObject* object) {
  // Parents that are not widgets are stepped over, so a helper object owned by an edit still finds
  // the edit. The nearest marked widget wins.
  for (; object; object = object->parent()) {
    if (object->isWidgetType() && IsDynamicPropertyTrue(*object, kSpokenByNode)) {
      return static_cast<QWidget*>(object);
    }
  }
  return nullptr;
}

QAccessibleInterface* SilentAccessibleFor(QObject* object) {
  return SpokenByNode(object) ? new SilentAccessible(object) : nullptr;
}

}  // namespace zxui
