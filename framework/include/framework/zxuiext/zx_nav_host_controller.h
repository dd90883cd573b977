#pragma once

#include <memory>
#include <string>

#include "base/observer_list.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxuiext/zx_nav_back_stack.h"

namespace zxui::ext {

class NavHostNavigatorDelegate;

// The back stack of one `ZXNavHost`. While its host page lives, it takes every push in the process
// that names that page's URI as its host, and the pops of those routes. A page that leaves the
// stack has its route completed, as have all when the controller dies. GUI thread only.
class NavHostController : public framework::module::RouteObserver,
                          public std::enable_shared_from_this<NavHostController> {
 public:
  using Route = framework::module::Route;

  // Told after every push and pop, before that call returns.
  class Listener {
   public:
    virtual void OnBackStackChanged(NavHostController* controller) = 0;

   protected:
    ~Listener() = default;
  };

  // Without a host route this logs an error, and the stack changes only through the calls below.
  static std::shared_ptr<NavHostController> Create(std::shared_ptr<Route> host_route);
  // The route of the page being built, if it has one.
  static std::shared_ptr<Route> CurrentHostRoute();

  ~NavHostController() override;

  const NavBackStack& back_stack() const { return back_stack_; }
  // The top page; not valid while the stack is empty.
  ZXValue<NavBackStackEntry> current_back_stack_entry() const { return current_entry_.AsValue(); }

  void Push(std::shared_ptr<Route> route);
  // These act on the topmost page that matches, and return false when none does. `Pop()` takes the
  // top page, if any; `PopUtil` all those above the one named.
  bool Pop();
  bool Pop(const std::string& uri);
  bool Pop(std::shared_ptr<Route> route);
  bool PopUtil(const std::string& uri);
  bool PopUtil(std::shared_ptr<Route> route);
  // Nobody hears of this until the next push or pop.
  void BringToFront(std::shared_ptr<Route> route);

  // Listeners stay the caller's, who removes them before they die.
  void AddListener(Listener* listener);
  void RemoveListener(Listener* listener);

 private:
  explicit NavHostController(std::shared_ptr<Route> host_route);

  void OnPush(const Route&) override {}
  void OnUpdate(const Route&) override {}
  void OnComplete(const Route& route, const Variant& result) override;

  // The position of the topmost page with the id of `route`, or -1.
  ptrdiff_t IndexOf(const Route& route) const;
  void Remove(const std::vector<NavBackStackEntry>& leaving);
  void DispatchBackStackChanged();

  const std::shared_ptr<Route> host_route_;
  NavBackStack back_stack_;
  const ZXMutableValue<NavBackStackEntry> current_entry_;
  base::ObserverList<Listener*> listeners_;
  std::unique_ptr<NavHostNavigatorDelegate> navigator_delegate_;
};

}  // namespace zxui::ext
