/*
 * Sets up the runtime for use under Qt, builds view roots as Qt widgets, and holds process-wide
 * settings and edit menu generators. The three ways to create a view differ only in how they find
 * the page; all run through CreateZXView. InitializeForQt installs the native view factory that
 * the runtime uses by default, so it comes before any view is created.
 */
#include "framework/zxui/platform/Qt/zx_qt.h"

#include <vector>

#include <QAccessible>
#include <QStandardPaths>

#include "base/file.h"
#include "base/log.h"
#include "base/looper.h"
#include "base/scope_singleton.h"
#include "framework/module/navigator/navigator_keys.h"
#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/platform/Qt/zx_qt_view_factory.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"
#include "framework/zxuiext/zx_module_runtime.h"

namespace zxui {
namespace {

struct ZXQTConfiguration {
  bool auto_test_enabled = false;
  std::string locale;
  std::string resource_temp_dir;
};

struct ZXQtEditContextMenuHelper {
  std::vector<EditContextMenuGenerator> generators;
};

base::ScopeSingleton<ZXQTConfiguration> g_configuration;
base::ScopeSingleton<ZXQtEditContextMenuHelper> g_context_menus;

using GeneratorFunction = bool (*)(ZXQtEditContextMenuHost*);

// std::function has no equality between two objects, so a generator is recognized by the plain
// function pointer it holds.
GeneratorFunction IdentityOf(const EditContextMenuGenerator& generator) {
  const GeneratorFunction* function = generator.target<GeneratorFunction>();
  return function ? *function : nullptr;
}

void InitializeBaseLibrary() {
  using util::file::MakeChildDirPath;
  const std::string log_dir =
      MakeChildDirPath(MakeChildDirPath(util::file::GetHomeDir(), ".zxui-qt"), "logs");
  // The directory has to exist before the log is pointed at it.
  util::file::EnsureDirExist(log_dir);
  base::log::SetLogDir(log_dir);
  base::log::SetLogPrintf(false);
  base::threading::LooperThread::InitializeLoopers();
}

// The widget comes first because the builder needs it as the native root; what it builds is then
// attached, and only after that is the widget marked as created. It has no parent yet, so the
// caller must give it one or pass it to DestroyZXView.
ZXQtViewRoot* CreateZXView(const std::function<ext::CreateViewRootResult(NativeViewRoot*)>& build) {
  auto* widget = new ZXQtViewRoot;
  widget->SetViewRoot(build(widget).view_root);
  widget->MarkCreated();
  return widget;
}

}  // namespace

void InitializeForQt(bool stand_alone) {
  // Without stand_alone, logging and loopers are left as the host program has them.
  if (stand_alone) InitializeBaseLibrary();
  Runtime::SharedInstance()->SetDefaultNativeViewFactory(ZXQtViewCustomizableFactory::Instance());
  QAccessible::installFactory(&ZXQtViewCustomizableFactory::ZXQtAccessible);
}

void UnInitializeForQt() {
  QAccessible::removeFactory(&ZXQtViewCustomizableFactory::ZXQtAccessible);
  Runtime::Uninit();
}

ZXQtViewRoot* CreateZXViewByContext(const Variant& context) {
  return CreateZXView([&](NativeViewRoot* root) {
    return ext::ZXModuleRuntime::CreateViewRootFromNavigatorContext(context, root);
  });
}

// A page reads its parameters from the context that it is built for, where a push puts them.
// Parameters already given in that form are taken as they are.
ZXQtViewRoot* CreateZXViewByUri(const std::string& uri, const Variant& params) {
  using framework::navigator_key::kRouterParams;
  // Parameters {"id": 7} become {kRouterParams: {"id": 7}}; null stays null.
  const Variant context =
      params.IsNull() || params.Has(kRouterParams) ? params : VariantMap{{kRouterParams, params}};
  return CreateZXView([&](NativeViewRoot* root) {
    return ext::ZXModuleRuntime::CreateViewRootFromUri(uri, context, root);
  });
}

ZXQtViewRoot* CreateZXViewByName(const std::string& name, const Variant& params) {
  return CreateZXView([&](NativeViewRoot* root) {
    // Unlike the URI form, this passes the parameters on without wrapping them.
    return ext::ZXModuleRuntime::CreateViewRootFromWidgetName(name, root, params);
  });
}

void DestroyZXView(ZXQtViewRoot* root) {
  // Deferred to the event loop, so a view can be destroyed from within one of its own event
  // handlers.
  if (root) root->deleteLater();
}

void EnableZXAutoTest(bool enabled) { g_configuration.Get()->auto_test_enabled = enabled; }

bool IsZXAutoTestEnable() { return g_configuration.Get()->auto_test_enabled; }

void InitializeLocale(const std::string& locale) { g_configuration.Get()->locale = locale; }

std::string LocaleForQT() { return g_configuration.Get()->locale; }

void SetZXResourceTempDirPath(const std::string& path) {
  g_configuration.Get()->resource_temp_dir = path;
}

std::string GetZXResourceTempDirPath() { return g_configuration.Get()->resource_temp_dir; }

std::string GetAppDataDirPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

void AddEditContextMenuGenerator(EditContextMenuGenerator generator) {
  // An empty function is dropped, as calling it in ShowEditContextMenu would throw.
  if (generator) g_context_menus.Get()->generators.push_back(std::move(generator));
}

void RemoveEditContextMenuGenerator(EditContextMenuGenerator generator) {
  std::erase_if(g_context_menus.Get()->generators, [&](const EditContextMenuGenerator& added) {
    return IdentityOf(added) == IdentityOf(generator);
  });
}

void ShowEditContextMenu(ZXQtEditContextMenuHost* host) {
  // A copy, since a generator may add or remove generators.
  for (const auto& generator : std::vector(g_context_menus.Get()->generators)) {
    // Generators are asked in the order they were added, and the first to return true ends the
    // search: if the second of three does, the third is not called.
    if (generator(host)) return;
  }
}

}  // namespace zxui
