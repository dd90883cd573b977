#pragma once

#include "base/variant.h"

class QAccessibleInterface;
class QWidget;

// The part of a widget that keeps the accessible interface of its view tree.
class ZXQtAccessibleHost {
 public:
  ZXQtAccessibleHost() = default;
  ZXQtAccessibleHost(const ZXQtAccessibleHost&) = delete;
  ZXQtAccessibleHost& operator=(const ZXQtAccessibleHost&) = delete;
  // Removes the interface, with all its nodes, from Qt.
  virtual ~ZXQtAccessibleHost();

  // The widget that the interface describes.
  virtual QWidget* HostWidget() = 0;

  // Null until the first `UpdateAccessibleInterface`.
  QAccessibleInterface* AccessibleInterface() const { return interface_; }

 private:
  friend class ZXQtAccessibleHelper;
  void SetAccessibleInterface(QAccessibleInterface* interface);

  QAccessibleInterface* interface_ = nullptr;
};

// Shows a semantics tree to screen readers.
class ZXQtAccessibleHelper {
 public:
  // Brings the host's interface, which is made on the first call, in line with `tree` and returns
  // it. A null tree leaves the nodes as they are.
  static QAccessibleInterface* UpdateAccessibleInterface(const Variant& tree,
                                                         ZXQtAccessibleHost* host);
};
