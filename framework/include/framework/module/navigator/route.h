#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/variant.h"
#include "framework/module/navigator/route_settings.h"

namespace framework {
class Context;
}

namespace framework::module {

class Route;

// Follows a route. It removes itself from the route before it is destroyed.
class RouteObserver {
 public:
  virtual ~RouteObserver() = default;
  virtual void OnPush(const Route& route) = 0;
  virtual void OnUpdate(const Route& route) = 0;
  virtual void OnComplete(const Route& route, const Variant& result) = 0;
};

// One page that the navigator asks a module to show, from its first push until it hands back a
// result. Made by `PageRoute::Create` or `ModalRoute::Create`. Main thread only.
class Route : public std::enable_shared_from_this<Route> {
 public:
  // The installed route of a page, if any.
  static std::shared_ptr<Route> Of(std::shared_ptr<const Context> context);

  // Gives the route its id and hands it to the `RouteManager`.
  virtual void Install(int id);
  // The route's share of the navigator context.
  virtual Variant Build() const;
  // Each of these three tells the observers.
  virtual void DidPush();
  virtual void Update(RouteSettings settings);
  // Also fulfils the futures of the route's pushes. The route stays installed.
  virtual void DidComplete(Variant result);

  void AddObserver(RouteObserver* observer);
  void RemoveObserver(RouteObserver* observer);

  // 0 until the route is installed.
  int id() const { return id_; }
  const RouteSettings& settings() const { return settings_; }
  // The record that the page was last pushed with; null before that.
  const Variant& navigator_context() const { return navigator_context_; }
  void SetNavigatorContext(Variant navigator_context);
  // Null until the route has completed.
  const Variant* current_result() const { return result_ ? &*result_ : nullptr; }

 protected:
  explicit Route(RouteSettings settings);
  Route(const Route&) = default;
  Route& operator=(const Route&) = default;
  virtual ~Route();

 private:
  friend class Navigator;
  using CompletionCallback = std::function<void(const Variant& result)>;

  // Runs `callback` once: on completion, or now if that has happened.
  void OnComplete(CompletionCallback callback);

  RouteSettings settings_;
  int id_ = 0;
  std::optional<Variant> result_;
  std::vector<CompletionCallback> completion_callbacks_;
  std::vector<RouteObserver*> observers_;
  Variant navigator_context_;
};

// An ordinary page.
class PageRoute : public Route {
 public:
  static std::shared_ptr<PageRoute> Create(RouteSettings settings);
  explicit PageRoute(RouteSettings settings);
};

// A page that blocks its parent.
class ModalRoute : public Route {
 public:
  static std::shared_ptr<ModalRoute> Create(RouteSettings settings);
  explicit ModalRoute(RouteSettings settings);

  Variant Build() const override;
};

}  // namespace framework::module
