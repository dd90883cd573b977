#include "framework/zxui/platform/Qt/zx_qt_view_factory.h"

#include <QWidget>

#include "base/log.h"
#include "framework/zxui/platform/Qt/zx_qt_pointer_event_helper.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"
#include "zxui/platform/Qt/src/runtime/zx_qt_native_view_registry.h"
#include "zxui/platform/Qt/src/runtime/zx_qt_spoken_by_node.h"

namespace zxui {
namespace {

void DetachNativeDescendants(const QWidget& widget) {
  // Those that live on no longer have the density of the root around them.
  ZXQtAbstractView::NoteDensityChange();
  for (QObject* child : QObjectList(widget.children())) {
    if (ZXQtAbstractView* view = ZXQtAbstractView::From(child)) {
      view->AsQWidget()->setParent(nullptr);
      DetachNativeDescendants(*view->AsQWidget());
    }
  }
}

// The kind that was made last, by its entry in the one factory. Views of a kind come in runs, as a
// list's texts do, so most look-ups compare one name rather than walk the tree of names.
const std::pair<const std::string, ZXQtViewCustomizableFactory::Creator>* last_kind = nullptr;

}  // namespace

// Never destroyed: modules unregister their kinds as they are unloaded, however late that is.
ZXQtViewCustomizableFactory* ZXQtViewCustomizableFactory::Instance() {
  static auto* const factory = new ZXQtViewCustomizableFactory;
  return factory;
}

void ZXQtViewCustomizableFactory::RegisterCreator(const char* name, Creator creator) {
  if (name && creator) creators_.insert_or_assign(name, std::move(creator));
}

void ZXQtViewCustomizableFactory::UnregisterCreator(const char* name) {
  if (!name) return;
  last_kind = nullptr;
  creators_.erase(name);
}

QAccessibleInterface* ZXQtViewCustomizableFactory::ZXQtAccessible(const QString&, QObject* object) {
  auto* root = qobject_cast<ZXQtViewRoot*>(object);
  return root ? root->GetAccessibleInterface() : SilentAccessibleFor(object);
}

NativeView* ZXQtViewCustomizableFactory::CreateNativeView(int64_t ref) {
  return NativeViewRegistry::Instance().Find(ref);
}

NativeViewRoot* ZXQtViewCustomizableFactory::CreateNativeViewRoot(int64_t ref) {
  return dynamic_cast<NativeViewRoot*>(CreateNativeView(ref));
}

NativeView* ZXQtViewCustomizableFactory::CreateNativeView(const char* type,
                                                          const NativeView* parent, int index,
                                                          Variant* properties) {
  if (!type || !last_kind || last_kind->first != type) {
    const auto entry = type ? creators_.find(type) : creators_.end();
    if (entry == creators_.end()) {
      KLOG(kError) << "unknown view type: " << (type ? type : "nullptr");
      return nullptr;
    }
    last_kind = &*entry;
  }
  NativeView* view = Creator(last_kind->second)(const_cast<NativeView*>(parent), index);
  if (view && properties) view->SetProperties(*properties);
  return view;
}

void ZXQtViewCustomizableFactory::DestroyNativeView(NativeView* view) {
  if (!view) KLOG(kError) << "native view that will be destroyed is already nullptr";
  if (auto* qt_view = dynamic_cast<ZXQtAbstractView*>(view)) {
    DetachNativeDescendants(*qt_view->AsQWidget());
    // After an enter event Qt goes on to deliver to the widget that it found under the pointer.
    if (ZXQtPointerEventHelper::SharedInstance()->IsDispatching()) {
      return qt_view->AsQWidget()->deleteLater();
    }
  }
  delete view;
}

void ZXQtViewCustomizableFactory::DestroyNativeViewRoot(NativeViewRoot* root) {
  if (!root) KLOG(kError) << "native view root that will be destroyed is already nullptr";
  delete root;
}

}  // namespace zxui
