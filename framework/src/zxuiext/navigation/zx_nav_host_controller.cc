#include "framework/zxuiext/zx_nav_host_controller.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "framework/module/navigator/navigator.h"
#include "framework/module/navigator/navigator_delegate.h"
#include "framework/module/navigator/navigator_keys.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/view/zx_view.h"
#include "framework/zxuiext/zx_entry.h"

namespace zxui::ext {
namespace {

namespace key = framework::navigator_key;
using framework::NavigatorPopAction;
using framework::module::IModuleRuntime;
using framework::module::Route;

void CompleteRoutes(const std::vector<NavBackStackEntry>& entries) {
  for (const NavBackStackEntry& entry : entries) {
    if (entry.id() != 0) framework::module::Navigator::OnRoutePop(entry.id());
  }
}

bool IsNull(const std::shared_ptr<Route>& route) {
  if (!route) KLOG(kError) << "null route";
  return !route;
}

std::string NotFound(const Route& route) {
  return "route not found: id = " + std::to_string(route.id()) + ", uri = " + route.settings().uri;
}

}  // namespace

class NavHostNavigatorDelegate : public framework::module::NavigatorDelegate {
 public:
  NavHostNavigatorDelegate(std::string scheme, NavHostController& controller)
      : scheme_(std::move(scheme)), controller_(controller) {
    framework::module::AddNavigatorDelegate(this);
  }
  ~NavHostNavigatorDelegate() override { framework::module::RemoveNavigatorDelegate(this); }

  bool HandlePush(IModuleRuntime*, std::shared_ptr<Route> route) override {
    if (!route || route->settings().host_uri != scheme_) return false;
    controller_.Push(std::move(route));
    return true;
  }

  bool HandlePop(IModuleRuntime*, std::shared_ptr<Route> route, const Variant* request) override {
    if (!request) return false;
    if (!route) route = RouteNamedBy(*request);
    if (!route) return false;
    const auto action = request->Get(key::kAction).AsEnum<NavigatorPopAction>();
    if (action == NavigatorPopAction::kPop) return controller_.Pop(std::move(route));
    return action == NavigatorPopAction::kPopUntil && controller_.PopUtil(std::move(route));
  }

 private:
  // A page that has handed back its result is no longer installed, but is still on the stack.
  std::shared_ptr<Route> RouteNamedBy(const Variant& request) const {
    const NavBackStack& stack = controller_.back_stack();
    const int32_t id = request.GetInt32(key::kRouteId);
    const NavBackStackEntry* entry =
        id > 0 ? stack.FindLast([id](const NavBackStackEntry& it) { return it.id() == id; })
               : stack.FindLastOf(request.GetString(key::kScheme));
    return entry ? entry->route : nullptr;
  }

  const std::string scheme_;
  NavHostController& controller_;
};

std::shared_ptr<NavHostController> NavHostController::Create(std::shared_ptr<Route> host_route) {
  if (!host_route) KLOG(kError) << "null host route";
  return std::shared_ptr<NavHostController>(new NavHostController(std::move(host_route)));
}

std::shared_ptr<Route> NavHostController::CurrentHostRoute() {
  const View* view = Scope<View>::Current();
  const auto page = view ? view->EnvironmentGet<EntryContext>() : nullptr;
  return page ? Route::Of(page->navigator_context()) : nullptr;
}

NavHostController::NavHostController(std::shared_ptr<Route> host_route)
    : host_route_(std::move(host_route)) {
  if (!host_route_) return;
  host_route_->AddObserver(this);
  if (const std::string& scheme = host_route_->settings().uri; !scheme.empty()) {
    navigator_delegate_ = std::make_unique<NavHostNavigatorDelegate>(scheme, *this);
  }
}

NavHostController::~NavHostController() {
  if (host_route_) host_route_->RemoveObserver(this);
  // Whoever waits for one of the pages may push the next.
  navigator_delegate_.reset();
  CompleteRoutes(back_stack_.entries);
}

void NavHostController::Push(std::shared_ptr<Route> route) {
  if (IsNull(route)) return;
  if (route->navigator_context().IsNull()) route->SetNavigatorContext(route->Build());
  back_stack_.entries.push_back({std::move(route)});
  DispatchBackStackChanged();
}

bool NavHostController::Pop() {
  const NavBackStackEntry* top = back_stack_.destination();
  return !top || Pop(top->route);
}

bool NavHostController::Pop(const std::string& uri) {
  const NavBackStackEntry* entry = back_stack_.FindLastOf(uri);
  return entry && Pop(entry->route);
}

bool NavHostController::Pop(std::shared_ptr<Route> route) {
  if (IsNull(route)) return false;
  const ptrdiff_t index = IndexOf(*route);
  if (index < 0) {
    KLOG(kWarning) << NotFound(*route);
    return false;
  }
  Remove({back_stack_.entries[index]});
  return true;
}

bool NavHostController::PopUtil(const std::string& uri) {
  const NavBackStackEntry* entry = back_stack_.FindLastOf(uri);
  return entry && PopUtil(entry->route);
}

bool NavHostController::PopUtil(std::shared_ptr<Route> route) {
  if (IsNull(route)) return false;
  const ptrdiff_t index = IndexOf(*route);
  if (index < 0) {
    KLOG(kWarning) << NotFound(*route);
    return false;
  }
  Remove({back_stack_.entries.begin() + index + 1, back_stack_.entries.end()});
  return true;
}

void NavHostController::BringToFront(std::shared_ptr<Route> route) {
  if (IsNull(route)) return;
  const ptrdiff_t index = IndexOf(*route);
  if (index < 0) {
    KLOG(kError) << NotFound(*route);
    return;
  }
  const auto entry = back_stack_.entries.begin() + index;
  std::rotate(entry, entry + 1, back_stack_.entries.end());
}

void NavHostController::AddListener(Listener* listener) {
  if (listener) listeners_.Add(listener);
}

void NavHostController::RemoveListener(Listener* listener) {
  listeners_.RemoveIf([listener](const Listener* it) { return it == listener; });
}

void NavHostController::OnComplete(const Route&, const Variant&) { navigator_delegate_.reset(); }

ptrdiff_t NavHostController::IndexOf(const Route& route) const {
  const NavBackStackEntry* entry =
      back_stack_.FindLast([&](const NavBackStackEntry& it) { return it.id() == route.id(); });
  return entry ? entry - back_stack_.entries.data() : -1;
}

void NavHostController::Remove(const std::vector<NavBackStackEntry>& leaving) {
  const auto self = shared_from_this();
  // Whoever waits for these pages may push and pop meanwhile, so they are looked up again.
  CompleteRoutes(leaving);
  for (const NavBackStackEntry& gone : leaving) {
    auto& entries = back_stack_.entries;
    const auto* entry =
        back_stack_.FindLast([&](const auto& it) { return it.route == gone.route; });
    if (entry) entries.erase(entries.begin() + (entry - entries.data()));
  }
  DispatchBackStackChanged();
}

void NavHostController::DispatchBackStackChanged() {
  const auto self = shared_from_this();
  const NavBackStackEntry* top = back_stack_.destination();
  current_entry_.SetIfNotEqual(top ? *top : NavBackStackEntry());
  listeners_.ForEach([this](Listener* listener) { listener->OnBackStackChanged(this); });
}

}  // namespace zxui::ext
