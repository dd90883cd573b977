#pragma once

#include <functional>
#include <map>
#include <string>

#include "framework/zxui/foundation/reactive/zx_native_view_factory.h"
#include "framework/zxui/platform/Qt/zx_qt_abstract_view.h"

class QAccessibleInterface;
class QString;

namespace zxui {

// Makes native views by the name of their kind. Usable from static initializers; GUI thread only.
class ZXQtViewCustomizableFactory final : public NativeViewFactory {
 public:
  // Makes a view and adds it to `parent`, which may be null, at `index`.
  using Creator = std::function<NativeView*(NativeView* parent, int index)>;

  static ZXQtViewCustomizableFactory* Instance();

  // Replaces an earlier creator of that name. `RegisterQtViewKind` is the short form.
  void RegisterCreator(const char* name, Creator creator);
  void UnregisterCreator(const char* name);

  // The accessibility factory that serves view roots.
  static QAccessibleInterface* ZXQtAccessible(const QString& key, QObject* object);

  // A reference that names no live view gives null.
  NativeView* CreateNativeView(int64_t ref) override;
  NativeViewRoot* CreateNativeViewRoot(int64_t ref) override;
  NativeView* CreateNativeView(const char* type, const NativeView* parent, int index,
                               Variant* properties) override;
  // The native views below `view` outlive it, for their own owners to destroy.
  void DestroyNativeView(NativeView* view) override;
  void DestroyNativeViewRoot(NativeViewRoot* root) override;

 private:
  ZXQtViewCustomizableFactory() = default;

  std::map<std::string, Creator, std::less<>> creators_;
};

// Registers a default-constructed `Widget` as the kind `name`. Call it in the widget's source file,
// to run when the library is loaded:
//
//   const bool kRegistered = RegisterQtViewKind<ZXQtShadow>("system.shadow");
template <typename Widget>
bool RegisterQtViewKind(const char* name) {
  ZXQtViewCustomizableFactory::Instance()->RegisterCreator(
      name, [](NativeView* parent, int index) -> NativeView* {
        auto* widget = new Widget();
        if (auto* view = dynamic_cast<ZXQtAbstractView*>(parent)) view->AddSubView(widget, index);
        return widget;
      });
  return true;
}

// The same for a `Widget(QWidget* parent)` that is made inside the widget of its parent view, so
// that it is never a window of its own on the way there, which costs Qt time and memory for
// every widget. Worth it for a kind that comes in large numbers.
template <typename Widget>
bool RegisterQtChildViewKind(const char* name) {
  ZXQtViewCustomizableFactory::Instance()->RegisterCreator(
      name, [](NativeView* parent, int index) -> NativeView* {
        auto* view = dynamic_cast<ZXQtAbstractView*>(parent);
        auto* widget = new Widget(view ? view->AsQWidget() : nullptr);
        if (view) view->AddSubView(widget, index);
        return widget;
      });
  return true;
}

}  // namespace zxui
