#pragma once

#include <functional>
#include <string>

#include "base/variant.h"

// What a host calls to embed the toolkit in a Qt application. GUI thread only.
namespace zxui {

class ZXQtEditContextMenuHost;
class ZXQtViewRoot;

// Makes Qt the toolkit's platform; call it once the QApplication exists and before any view does.
// With `stand_alone`, for a host that does not set the base library up itself, it also starts the
// loopers and sends the log to ~/.zxui-qt/logs.
void InitializeForQt(bool stand_alone = false);
// Call it when the last view root is gone.
void UnInitializeForQt();

// A widget that shows a module's page, for the navigator context of its push or for its URI, or a
// module's widget, named "<module>:<widget>". The module is loaded on demand. The caller owns the
// result, which is never null: it shows nothing when there is no such page or widget. A page gets
// `params` as its `router_params()`, as if it had been pushed with them; a map that holds
// "router_params" is taken as the whole context instead.
ZXQtViewRoot* CreateZXViewByContext(const Variant& context);
ZXQtViewRoot* CreateZXViewByUri(const std::string& uri, const Variant& params = {});
ZXQtViewRoot* CreateZXViewByName(const std::string& name, const Variant& params = {});

// Deletes the widget, and its view tree, once control is back in the event loop. Null is ignored.
void DestroyZXView(ZXQtViewRoot* root);

// Tells views that an automated test drives the application.
void EnableZXAutoTest(bool enabled);
bool IsZXAutoTestEnable();

// The language tag, such as "en-US", that view roots made from now on report to their trees.
void InitializeLocale(const std::string& locale);
std::string LocaleForQT();

// Where temporary resource files go.
void SetZXResourceTempDirPath(const std::string& path);
std::string GetZXResourceTempDirPath();

// The application's writable data directory.
std::string GetAppDataDirPath();

// Text edits have no context menu of their own. They ask the generators, in the order in which
// those were added, until one answers that it has shown a menu.
using EditContextMenuGenerator = std::function<bool(ZXQtEditContextMenuHost*)>;
void AddEditContextMenuGenerator(EditContextMenuGenerator generator);
// Only plain functions can be told apart: any other callable removes all that are not one.
void RemoveEditContextMenuGenerator(EditContextMenuGenerator generator);
void ShowEditContextMenu(ZXQtEditContextMenuHost* host);

}  // namespace zxui
