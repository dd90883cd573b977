/*
 * Keeps a module's widgets by name and builds view roots for them through a content view factory
 * that Init registers with the shared Runtime. CreateView and DestroyView reach that factory by
 * name, so they must be given the module name that Init got. The factory looks widgets up in its
 * manager and lists the roots it has built; AllViewRoots gathers those lists from the factories
 * with the widget suffix.
 */
#include "framework/zxuiext/zx_widget_manager.h"

#include <utility>

#include "base/log.h"
#include "base/time.h"
#include "zxuiext/entry/zx_content_view_factories.h"

namespace zxui::ext {
namespace {

constexpr char kFactorySuffix[] = ".widget";

}  // namespace

class ZXWidgetContentViewFactory : public ContentViewFactory {
 public:
  explicit ZXWidgetContentViewFactory(const ZXWidgetManager& manager) : manager_(manager) {}

  const std::vector<WidgetViewRoot>& widget_roots() const { return widget_roots_; }

  ViewRoot* CreateViewRoot(ViewRootParams params, const char* name, const Variant& args) override {
    const WidgetItem* widget = manager_.Query(name);
    if (!widget) {
      KLOG(kError) << "widget not found for name: " << name;
      return nullptr;
    }
    // The native context is read from params here, because the next statement moves params away.
    auto context =
        std::make_shared<WidgetContext>(WidgetContext{args, NativeViewContextOf(params)});
    ViewRoot* root = BuildViewRoot<WidgetContext>(std::move(params), WindowMode::Widget,
                                                  std::move(context), widget->builder);
    widget_roots_.push_back({root, name, util::time::GetTickTimestampUsec()});
    return root;
  }

  void DestroyViewRoot(ViewRoot* root) override {
    // Dropped from the list before it is freed, so that widget_roots_ keeps no pointer to a dead
    // root.
    std::erase_if(widget_roots_, [root](const WidgetViewRoot& it) { return it.view_root == root; });
    ZXFree(root);
  }

 private:
  const ZXWidgetManager& manager_;
  std::vector<WidgetViewRoot> widget_roots_;
};

ZXWidgetManager::ZXWidgetManager() = default;

ZXWidgetManager::~ZXWidgetManager() {
  // The Runtime was given a raw pointer to the factory, which dies with this manager, so the name
  // is cleared first. Without Init there is nothing to clear.
  if (factory_) Runtime::SharedInstance()->SetNamedContentViewFactory(factory_name_, nullptr);
}

void ZXWidgetManager::Init(const std::string& ns) {
  if (factory_) {
    KLOG(kError) << "already initialized: " << factory_name_;
    return;
  }
  KLOG(kTrace) << "ns = " << ns << ", this = " << this;
  // For the namespace demo the factory name is demo.widget.
  factory_name_ = ns + kFactorySuffix;
  factory_ = std::make_unique<ZXWidgetContentViewFactory>(*this);
  Runtime::SharedInstance()->SetNamedContentViewFactory(factory_name_, factory_.get());
}

void ZXWidgetManager::Register(const WidgetItem& item) {
  // A later item of the same name replaces the earlier one in place, and an item without a name is
  // ignored.
  if (item.name) widgets_.insert_or_assign(item.name, item);
}

const WidgetItem* ZXWidgetManager::Query(const std::string& name) const {
  const auto widget = widgets_.find(name);
  return widget != widgets_.end() ? &widget->second : nullptr;
}

ViewRoot* ZXWidgetManager::CreateView(const std::string& module, const std::string& name,
                                      ViewRootParams params, const Variant& args) {
  return Runtime::SharedInstance()->CreateViewRoot(std::move(params), name.c_str(), args,
                                                   module + kFactorySuffix);
}

void ZXWidgetManager::DestroyView(const std::string& module, ViewRoot* root) {
  Runtime::SharedInstance()->DestroyRootView(root, module + kFactorySuffix);
}

std::vector<WidgetViewRoot> ZXWidgetManager::AllViewRoots() {
  std::vector<WidgetViewRoot> all;
  ForEachFactory<ZXWidgetContentViewFactory>(kFactorySuffix, [&](const auto& factory) {
    all.insert(all.end(), factory.widget_roots().begin(), factory.widget_roots().end());
  });
  return all;
}

}  // namespace zxui::ext
