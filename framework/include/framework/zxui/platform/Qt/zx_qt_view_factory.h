#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "framework/zxui/foundation/reactive/zx_native_view_factory.h"
#include "framework/zxui/platform/Qt/zx_qt_abstract_view.h"

class QAccessibleInterface;
class QString;
class QWidget;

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

// Registers `Widget` as the kind `name`. Call it in the widget's source file, to run when the
// library is loaded:
//
//   const bool kRegistered = RegisterQtViewKind<ZXQtShadow>("system.shadow");
//
// A widget that can be constructed with its parent widget is, when it has one: Qt keeps the data of
// a window for the whole life of a widget that was ever made without a parent.
template <typename Widget>
bool RegisterQtViewKind(const char* name) {
  ZXQtViewCustomizableFactory::Instance()->RegisterCreator(
      name, [](NativeView* parent, int index) -> NativeView* {
        ZXQtAbstractView* view = ZXQtAbstractView::FromNativeView(parent);
        Widget* widget = nullptr;
        if constexpr (std::is_constructible_v<Widget, QWidget*>) {
          widget = new Widget(view ? view->AsQWidget() : nullptr);
        } else {
          widget = new Widget();
        }
        if (view) view->AddSubView(widget, index);
        return widget;
      });
  return true;
}

}  // namespace zxui
