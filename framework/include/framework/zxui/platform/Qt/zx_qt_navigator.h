#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "base/scope_singleton.h"
#include "base/variant.h"

namespace zxui {

// Opens new-generation entries in windows of their own, and finds those again by route id. The host
// calls it as the navigator pushes and pops pages. A window deletes itself once it is closed. GUI
// thread only.
class QtNavigator {
 public:
  using EntryFinder = std::function<QWidget*(int route_id)>;
  using EntryCreateObserver = std::function<void(QWidget* window)>;

  static QtNavigator* SharedInstance();

  // Takes a navigator context with the entry's configuration under "__zxui_entry_config__", and
  // shows the window of its "route_id", opening one if need be. False for any other kind of entry.
  bool Show(const Variant& context);
  // Asks the window of "route_id" to close, and forgets it. False when there is none.
  bool Close(const Variant& context);
  // The same for all windows but that one. Always false, so that the caller goes on to close the
  // pages that it shows itself.
  bool CloseOthers(const Variant& context);

  // Lets a window of the host's be the parent ("parent_route_id") of one that is opened here.
  void RegisterEntryFinder(EntryFinder finder);
  // The observer gets each new window of that scheme before it is shown. The first one stays.
  void AddEntryCreateObserver(const std::string& scheme, EntryCreateObserver observer);
  void RemoveEntryCreateObserver(const std::string& scheme);

 private:
  friend class base::ScopeSingleton<QtNavigator>;

  QtNavigator() = default;

  QWidget* FindPrivateEntryById(int route_id) const;
  QWidget* FindEntryById(int route_id) const;

  std::vector<EntryFinder> finders_;
  std::map<int, QPointer<QWidget>> private_entries_;
  std::map<std::string, EntryCreateObserver> observers_;
};

}  // namespace zxui
