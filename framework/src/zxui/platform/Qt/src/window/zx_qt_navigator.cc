/*
 * Keeps the windows of entries by route id: Show makes or finds one, and Close and CloseOthers
 * take it out of the map and close it. The map holds guarded pointers, so a window destroyed
 * elsewhere reads as null and counts as not found. When a parent is looked up, an id unknown to
 * the map is put to the registered finders, in order of registration.
 */
#include "framework/zxui/platform/Qt/zx_qt_navigator.h"

#include <utility>

#include "base/log.h"
#include "framework/module/navigator/navigator_keys.h"
#include "framework/zxui/platform/Qt/zx_qt.h"
#include "framework/zxui/platform/Qt/zx_qt_window_host.h"
#include "framework/zxuiext/zx_entry.h"

namespace zxui {
namespace {

namespace key = framework::navigator_key;

}  // namespace

QtNavigator* QtNavigator::SharedInstance() {
  static base::ScopeSingleton<QtNavigator> instance;
  return instance.Get();
}

bool QtNavigator::Show(const Variant& context) {
  const Variant& config = context.Get(ext::kEntryConfigKey);
  if (config.GetInt32("feature") != ext::EntryConfig::kNewGenerationWindow) return false;
  const std::string scheme = context.GetString(key::kScheme);
  const int route_id = context.GetInt32(key::kRouteId);
  KLOG(kTrace) << "show entry [" << scheme << "] with route id (" << route_id << ").";

  QPointer<QWidget> window = FindPrivateEntryById(route_id);
  if (!window) {
    const QPointer<QWidget> parent = FindEntryById(context.GetInt32(key::kParentRouteId));
    ZXQtViewRoot* view_root = CreateZXViewByContext(context);
    window = new ZXQtWindowHost(config.Get("window_type").AsEnum<ext::EntryWindowType>(), scheme,
                                route_id, view_root, parent);
    // A window destroyed without Close leaves a null entry behind; sweeping here keeps the map
    // from growing with ids that are not used again.
    std::erase_if(private_entries_, [](const auto& entry) { return entry.second.isNull(); });
    private_entries_[route_id] = window;
    if (const auto observer = observers_.find(scheme); observer != observers_.end()) {
      // Called through a copy, so that an observer may remove itself while it runs. It may also
      // delete the window, hence the test before show.
      std::invoke(EntryCreateObserver(observer->second), window.data());
    }
  }
  if (window) window->show();
  return true;
}

bool QtNavigator::Close(const Variant& context) {
  const int route_id = context.GetInt32(key::kRouteId);
  QWidget* window = FindPrivateEntryById(route_id);
  if (!window) return false;
  KLOG(kTrace) << "close entry with route id (" << route_id << ").";
  // Erased before the close, so that client code run by it no longer finds the window under this
  // id.
  private_entries_.erase(route_id);
  window->close();
  return true;
}

// Closing a window runs client code, which may open and close others.
bool QtNavigator::CloseOthers(const Variant& context) {
  const int kept = context.GetInt32(key::kRouteId);
  KLOG(kTrace) << "close other entries except route id (" << kept << ").";
  // Walking a copy keeps the loop valid while the map changes, and the count from erase skips a
  // window that an earlier close has already taken out.
  for (const auto& [route_id, window] : std::map(private_entries_)) {
    if (route_id != kept && private_entries_.erase(route_id) > 0 && window) window->close();
  }
  return false;
}

void QtNavigator::RegisterEntryFinder(EntryFinder finder) {
  if (!finder) {
    KLOG(kError) << "invalid entry finder.";
    return;
  }
  finders_.push_back(std::move(finder));
}

void QtNavigator::AddEntryCreateObserver(const std::string& scheme, EntryCreateObserver observer) {
  // A scheme has one observer: try_emplace keeps the first and drops later ones until it is
  // removed.
  if (!scheme.empty() && observer) observers_.try_emplace(scheme, std::move(observer));
}

void QtNavigator::RemoveEntryCreateObserver(const std::string& scheme) { observers_.erase(scheme); }

QWidget* QtNavigator::FindPrivateEntryById(int route_id) const {
  const auto entry = private_entries_.find(route_id);
  return entry == private_entries_.end() ? nullptr : entry->second.data();
}

QWidget* QtNavigator::FindEntryById(int route_id) const {
  if (QWidget* window = FindPrivateEntryById(route_id)) return window;
  // A copy, because a finder may register another while the loop runs.
  for (const EntryFinder& finder : std::vector(finders_)) {
    if (QWidget* window = finder(route_id)) return window;
  }
  return nullptr;
}

}  // namespace zxui
