#include "framework/zxui/platform/Qt/zx_qt_accessible_helper.h"

#include "base/log.h"
#include "zxui/platform/Qt/src/runtime/zx_qt_accessible_node.h"

ZXQtAccessibleHost::~ZXQtAccessibleHost() {
  if (interface_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(interface_));
}

void ZXQtAccessibleHost::SetAccessibleInterface(QAccessibleInterface* interface) {
  if (interface_) {
    KLOG(kError) << "already create an accessible interface for host, ignore the new one.";
    return;
  }
  interface_ = interface;
}

QAccessibleInterface* ZXQtAccessibleHelper::UpdateAccessibleInterface(const Variant& tree,
                                                                      ZXQtAccessibleHost* host) {
  if (!host->AccessibleInterface()) {
    host->SetAccessibleInterface(new ZXQtAccessibleNodeRoot(host->HostWidget()));
  }
  auto* root = dynamic_cast<ZXQtAccessibleNodeRoot*>(host->AccessibleInterface());
  if (!root) {
    KLOG(kError) << "the root accessible interface for host must be ZXQtAccessibleNodeRoot!";
    return nullptr;
  }
  if (!tree.IsNull()) root->MergeChildren(tree.Get("children"));
  return root;
}
