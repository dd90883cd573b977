#pragma once

#include <string>

#include "base/variant.h"

namespace framework::module {

// Watches, redirects or stops navigation. Notices before a step go through the interceptors from
// the first to the last, notices after it from the last to the first.
class INavigateInterceptor {
 public:
  // The direction of a navigation. Navigation by scheme counts as a push.
  enum class Mode { kPop = 1, kPush = 2 };

  // A navigation that is about to happen. An interceptor may change every field.
  struct PendingEvent {
    std::string uri;
    std::string host_uri;
    // The navigator context of a push, the request of a pop.
    Variant* record = nullptr;
    // Cleared to stop the navigation.
    bool go_on = true;
  };
  // A navigation that has happened.
  struct FinishedEvent {
    const std::string* uri = nullptr;
    const Variant* record = nullptr;
  };
  using NavigatorPushEvent = PendingEvent;
  using NavigatorPopEvent = PendingEvent;
  using NavigatorPostPushEvent = FinishedEvent;
  using NavigatorPostPopEvent = FinishedEvent;

  virtual ~INavigateInterceptor() = default;

  // True stops the navigation under way.
  virtual bool IfInterceptNavigate();
  virtual void OnSchemeNavigateBefore(const char* uri, Mode mode);
  virtual void OnSchemeNavigateAfter(const char* uri, const Variant* params, Mode mode);
  // The id of an installed route to update and push again in place of a new one, or 0.
  virtual int OnNavigatorRouteCreate(const std::string& uri);

  // By default these four pass the notice on to the two scheme notices above. True from a "pre"
  // notice keeps the later interceptors from being asked.
  virtual bool OnNavigatorPrePush(NavigatorPushEvent* event);
  virtual void OnNavigatorPostPush(const NavigatorPostPushEvent* event);
  virtual bool OnNavigatorPrePop(NavigatorPopEvent* event);
  virtual void OnNavigatorPostPop(const NavigatorPostPopEvent* event);
};

}  // namespace framework::module
