#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/variant.h"

namespace framework::module {

// How a page is to appear and disappear.
class RouteTransitionSpec {
 public:
  // Each returns the same object on every call.
  struct Presets {
    static std::shared_ptr<RouteTransitionSpec> FadeOut();
    static std::shared_ptr<RouteTransitionSpec> NoAnim();
    static std::shared_ptr<RouteTransitionSpec> FadeIn();
  };

  virtual ~RouteTransitionSpec() = default;
  // A map of "type" and "extras".
  virtual Variant ToVariant() const = 0;
};

// A transition named by a number, which is that of a preset or the application's own.
class RouteTransitionSpecImpl : public RouteTransitionSpec {
 public:
  enum Type : int32_t { kFadeOut = 1, kNoAnim = 2, kFadeIn = 3 };

  explicit RouteTransitionSpecImpl(int32_t type, Variant extras = {});
  Variant ToVariant() const override;

  int32_t type;
  Variant extras;
};

// Reserved; it has nothing to say yet.
struct PlatformNavigationStyle {
  static PlatformNavigationStyle Empty() { return {}; }
  Variant ToVariant() const { return {}; }
};

// Names a page and says where it belongs: `RouteSettings().WithUri(uri).WithParams(params)`.
struct RouteSettings {
  RouteSettings WithUri(const std::string& value) &&;
  RouteSettings WithHostUri(const std::string& value) &&;
  RouteSettings WithParentRoute(const std::string& parent_uri) &&;
  RouteSettings WithParentRoute(int parent_id) &&;
  RouteSettings WithParentRouteInstanceId(const std::string& value) &&;
  RouteSettings WithParams(Variant value) &&;
  RouteSettings WithInstanceId(const std::string& value) &&;
  RouteSettings WithTransition(std::shared_ptr<RouteTransitionSpec> value) &&;
  RouteSettings WithStyle(PlatformNavigationStyle value) &&;

  // The URI of the module that shows the page.
  const std::string& resolved_host_uri() const { return host_uri.empty() ? uri : host_uri; }

  std::string uri;
  // The page that hosts this one, if any.
  std::string host_uri;
  // The route that this one belongs to, by URI and instance or by id.
  std::string parent_route;
  std::string parent_route_instance_id;
  int32_t parent_route_id = 0;
  // The page's router parameters.
  Variant params;
  // Tells several routes of one URI apart.
  std::string instance_id;
  std::shared_ptr<RouteTransitionSpec> transition;
  PlatformNavigationStyle style;
};

}  // namespace framework::module
