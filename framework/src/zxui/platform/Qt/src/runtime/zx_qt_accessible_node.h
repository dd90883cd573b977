#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <QAccessibleWidget>
#include <QMap>
#include <QPointer>
#include <QWidget>

#include "base/variant.h"
#include "zxui/platform/Qt/src/runtime/zx_qt_accessible_field_text.h"

class ZXQtAccessibleNode;

// The nodes below one accessible interface, in the order of their semantics nodes. Destroying the
// list deletes them.
class ZXQtAccessibleChildren {
 public:
  ZXQtAccessibleChildren() = default;
  ZXQtAccessibleChildren(const ZXQtAccessibleChildren&) = delete;
  ZXQtAccessibleChildren& operator=(const ZXQtAccessibleChildren&) = delete;
  ~ZXQtAccessibleChildren();

  // Brings the nodes in line with an array of semantics nodes, in its order. `viewport` is the
  // host widget's area, outside which nothing shows.
  void Merge(const Variant& entries, QWidget* host, QAccessibleInterface* parent,
             const QRect& viewport);

  const std::vector<ZXQtAccessibleNode*>& nodes() const { return nodes_; }
  int Count() const { return static_cast<int>(nodes_.size()); }
  // Null outside [0, Count()).
  QAccessibleInterface* At(int index) const;
  // -1 for an interface that is not among the nodes.
  int IndexOf(const QAccessibleInterface* node) const;
  QAccessibleInterface* At(const QPoint& screen_point) const;
  QAccessibleInterface* Focused() const;

 private:
  std::vector<ZXQtAccessibleNode*> nodes_;
  std::unordered_map<uint64_t, ZXQtAccessibleNode*> nodes_by_id_;
};

// One semantics node, as screen readers see it. Qt's accessibility cache owns it.
class ZXQtAccessibleNode : public QAccessibleInterface,
                           public QAccessibleActionInterface,
                           public QAccessibleValueInterface {
 public:
  ZXQtAccessibleNode(const Variant& entry, QWidget* host, QAccessibleInterface* parent,
                     const QRect& viewport);

  // Takes over the entry's values and announces what changed.
  void Update(const Variant& entry, const QRect& viewport) {
    Update(entry, viewport, /*first=*/false);
  }
  // Takes the node out of Qt's cache, which deletes it.
  void Release();
  uint64_t semantics_id() const { return semantics_id_; }

  bool isValid() const override { return anchor_ != nullptr; }
  QObject* object() const override { return anchor_; }
  QWindow* window() const override { return parent_->window(); }
  QAccessibleInterface* focusChild() const override { return children_.Focused(); }
  QAccessibleInterface* childAt(int x, int y) const override { return children_.At({x, y}); }
  QAccessibleInterface* parent() const override { return parent_; }
  QAccessibleInterface* child(int index) const override { return children_.At(index); }
  int childCount() const override { return children_.Count(); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return children_.IndexOf(child);
  }
  QString text(QAccessible::Text kind) const override { return texts_.value(kind); }
  void setText(QAccessible::Text kind, const QString& text) override;
  QRect rect() const override;
  QAccessible::Role role() const override { return role_; }
  QAccessible::State state() const override { return state_; }
  void* interface_cast(QAccessible::InterfaceType type) override;

  // Focusable nodes can be focused, clickable ones pressed.
  QStringList actionNames() const override;
  QString localizedActionName(const QString&) const override { return text(QAccessible::Name); }
  QString localizedActionDescription(const QString&) const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // The range of a progress bar; it cannot be set from outside.
  QVariant currentValue() const override { return value_; }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return maximum_; }
  QVariant minimumValue() const override { return 0.0; }
  QVariant minimumStepSize() const override { return 0.0; }

 private:
  void Update(const Variant& entry, const QRect& viewport, bool first);
  void UpdateTexts(const Variant& properties);
  // The texts of the nodes below, for a control that shows its name in its content.
  QString NameFromContent() const;
  // A node is shown while it has an area, and in view while some of it shows in the viewport.
  void UpdateState(const Variant& properties, bool shown, bool in_view, bool announce);
  void UpdateRange(const Variant& properties, bool announce);
  void Announce(QAccessible::Event type);

  uint64_t semantics_id_;
  QPointer<QWidget> host_;
  QPointer<QObject> anchor_;  // Stands for the node wherever Qt wants an object.
  QAccessibleInterface* parent_;
  ZXQtAccessibleChildren children_;
  QAccessible::Role role_ = QAccessible::NoRole;
  QAccessible::State state_;
  QRect rect_;  // In the host widget.
  QMap<QAccessible::Text, QString> texts_;
  bool scrollable_ = false;
  bool clickable_ = false;
  bool has_range_ = false;
  double value_ = 0;
  double maximum_ = 0;
  std::unique_ptr<zxui::ZXQtAccessibleFieldText> field_text_;  // For a text field alone.
};

// The interface of a view root widget, with the top-level semantics nodes below it.
class ZXQtAccessibleNodeRoot : public QAccessibleWidget {
 public:
  explicit ZXQtAccessibleNodeRoot(QWidget* host);

  void MergeChildren(const Variant& entries) {
    children_.Merge(entries, widget(), this, widget() ? widget()->rect() : QRect());
  }

  // Gives the host widget the keys without a focus event for it: a field hands them back to its
  // root on the way out, and where they go next is heard from the nodes.
  void TakeKeysQuietly();

  // Qt sends nothing for an interface that is not valid.
  bool isValid() const override { return !taking_keys_ && QAccessibleWidget::isValid(); }
  QString text(QAccessible::Text kind) const override;
  QAccessibleInterface* focusChild() const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  // The semantics nodes, not the widgets, are the children: the widgets only draw them.
  QAccessibleInterface* child(int index) const override { return children_.At(index); }
  int childCount() const override { return children_.Count(); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return children_.IndexOf(child);
  }

 private:
  ZXQtAccessibleChildren children_;
  bool taking_keys_ = false;
};
