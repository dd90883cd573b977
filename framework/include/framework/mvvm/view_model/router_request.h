#pragma once

// The vocabulary of the requests that a view model sends to a module's router service.

namespace framework {

// The framework passes these three on as they are; other values are the application's own.
enum class RouterAnimationType : int { kDefault = 0 };
enum class RouterAnimationStyle : int { kDefault = 0 };
enum class RouterNavigationActionFlag : int { kDefault = 0 };

// A module that registers one of these schemes receives the requests of that kind.
inline constexpr char kNavigationScheme[] = "kelmar://navigation";
inline constexpr char kBrowserScheme[] = "kelmar://browser";
inline constexpr char kFilePathScheme[] = "kelmar://filepath";

// The navigation scheme of a page request that named none.
inline constexpr char kNoNavigationScheme[] = "navgitaion_none";

namespace router_key {

// In every request: the view reference of the page that asks.
inline constexpr char kContext[] = "router_context";

// In page and navigation requests.
inline constexpr char kNavigationScheme[] = "router_navigation_scheme";
inline constexpr char kRawViewContext[] = "raw_view_context";

// In page requests; the last two only when the caller gave parameters.
inline constexpr char kScheme[] = "router_scheme";
inline constexpr char kActionFlag[] = "router_action_flag";
inline constexpr char kAnimationType[] = "router_animation_type";
inline constexpr char kAnimationStyle[] = "router_animation_style";
inline constexpr char kParam[] = "router_param";
inline constexpr char kMethod[] = "router_method";

// In navigation requests.
inline constexpr char kNavigationFlag[] = "router_navigation_flag";

// In browser requests.
inline constexpr char kUrl[] = "router_url";

// In requests to show a file; the first also in those to open one.
inline constexpr char kFilePath[] = "router_file_path";
inline constexpr char kFolderPath[] = "router_folder_path";
inline constexpr char kSelectPath[] = "select_path";

}  // namespace router_key
}  // namespace framework
