#include "framework/module/navigator/navigator_delegate.h"

#include "base/scope_singleton.h"

namespace framework::module {

std::vector<NavigatorDelegate*>* GetNavigatorDelegates() {
  static base::ScopeSingleton<std::vector<NavigatorDelegate*>> delegates;
  return delegates.Get();
}

void AddNavigatorDelegate(NavigatorDelegate* delegate) {
  GetNavigatorDelegates()->push_back(delegate);
}

void RemoveNavigatorDelegate(NavigatorDelegate* delegate) {
  std::erase(*GetNavigatorDelegates(), delegate);
}

}  // namespace framework::module
