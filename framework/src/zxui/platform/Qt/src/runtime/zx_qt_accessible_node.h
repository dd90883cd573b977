#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <QAccessibleWidget>
#include <QMap>
#include <QPointer>
#include <QWidget>

#include "base/variant.h"

class ZXQtAccessibleNode;

// The nodes below one accessible interface, in the order in which they were made. Destroying the
// list deletes them.
class ZXQtAccessibleChildren {
 public:
  ZXQtAccessibleChildren() = default;
  ZXQtAccessibleChildren(const ZXQtAccessibleChildren&) = delete;
  ZXQtAccessibleChildren& operator=(const ZXQtAccessibleChildren&) = delete;
  ~ZXQtAccessibleChildren();

  // Brings the nodes in line with an array of semantics nodes.
  void Merge(const Variant& entries, QWidget* host, QAccessibleInterface* parent);

  const std::vector<ZXQtAccessibleNode*>& nodes() const { return nodes_; }
  QAccessibleInterface* At(const QPoint& screen_point) const;
  QAccessibleInterface* Focused() const;

 private:
  std::vector<ZXQtAccessibleNode*> nodes_;
  std::unordered_map<uint64_t, ZXQtAccessibleNode*> nodes_by_id_;
};

// One semantics node, as screen readers see it. Qt's accessibility cache owns it.
class ZXQtAccessibleNode : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  ZXQtAccessibleNode(const Variant& entry, QWidget* host, QAccessibleInterface* parent);

  // Takes over the entry's values and announces what changed.
  void Update(const Variant& entry) { Update(entry, /*first=*/false); }
  // Takes the node out of Qt's cache, which deletes it.
  void Release();
  uint64_t semantics_id() const { return semantics_id_; }

  bool isValid() const override { return anchor_ != nullptr; }
  QObject* object() const override { return anchor_; }
  QWindow* window() const override { return parent_->window(); }
  QAccessibleInterface* focusChild() const override { return children_.Focused(); }
  QAccessibleInterface* childAt(int x, int y) const override { return children_.At({x, y}); }
  QAccessibleInterface* parent() const override { return parent_; }
  QAccessibleInterface* child(int index) const override;
  int childCount() const override { return static_cast<int>(children_.nodes().size()); }
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text kind) const override { return texts_.value(kind); }
  void setText(QAccessible::Text kind, const QString& text) override;
  QRect rect() const override;
  QAccessible::Role role() const override { return role_; }
  QAccessible::State state() const override { return state_; }
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override { return {setFocusAction()}; }
  QString localizedActionName(const QString&) const override { return text(QAccessible::Name); }
  QString localizedActionDescription(const QString&) const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  void Update(const Variant& entry, bool first);
  void UpdateTexts(const Variant& properties);
  void UpdateState(const Variant& properties, bool announce);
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
  bool has_actions_ = false;
};

// The interface of a view root widget, with the top-level semantics nodes below it.
class ZXQtAccessibleNodeRoot : public QAccessibleWidget {
 public:
  explicit ZXQtAccessibleNodeRoot(QWidget* host);

  void MergeChildren(const Variant& entries) { children_.Merge(entries, widget(), this); }

  QAccessibleInterface* focusChild() const override;
  QAccessibleInterface* childAt(int x, int y) const override;

 private:
  ZXQtAccessibleChildren children_;
};
