#pragma once

// The vocabulary of the navigator context, the map that travels with a pushed page, and of the pop
// request.

namespace framework {

// Carried under `kAction`, for whoever shows the pages to act on.
enum class NavigatorPushAction : int { kPush = 0, kCloseOthers = 1 };
enum class NavigatorPopAction : int { kPop = 0, kPopUntil = 1, kPopAll = 2 };

// Carried under `kFlag`.
enum class RouteKind : int { kPage = 0, kModal = 1 };

namespace navigator_key {

// In both records. The page id and the route id are the same number.
inline constexpr char kAction[] = "action";
inline constexpr char kPageId[] = "page_id";
inline constexpr char kRouteId[] = "route_id";
inline constexpr char kPageStack[] = "page_stack";
inline constexpr char kScheme[] = "scheme";
inline constexpr char kHostUri[] = "host_uri";
inline constexpr char kInstanceId[] = "__instance_id__";
inline constexpr char kParentRouteId[] = "parent_route_id";
inline constexpr char kNavigationStyle[] = "navigation_style";
// Only when the route has a transition.
inline constexpr char kTransitionSpec[] = "transition_spec";

// In the navigator context. The target is the parent route, the source the page that pushed.
inline constexpr char kIsNavigatorContext[] = "__is_navigator_context__";
inline constexpr char kFlag[] = "flag";
inline constexpr char kRouterParams[] = "router_params";
inline constexpr char kTargetScheme[] = "target_scheme";
inline constexpr char kTargetInstanceId[] = "__target_instance_id__";
inline constexpr char kSourceScheme[] = "source_scheme";
inline constexpr char kSourcePageId[] = "source_page_id";
inline constexpr char kSourceRouteId[] = "source_route_id";
inline constexpr char kViewContext[] = "view_context";
inline constexpr char kRawViewContext[] = "raw_view_context";
// Added by the view layer, for the page's view model.
inline constexpr char kViewParams[] = "view_params";

}  // namespace navigator_key
}  // namespace framework
