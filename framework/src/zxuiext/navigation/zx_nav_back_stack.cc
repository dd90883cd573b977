/*
 * Turns back stack entries into variants that carry only the route id, and searches the stack from
 * its top down.
 */
#include "framework/zxuiext/zx_nav_back_stack.h"

#include <algorithm>

#include "framework/module/navigator/navigator.h"

namespace zxui::ext {

NavBackStackEntry NavBackStackEntry::From(const Variant& variant) {
  return {framework::module::Navigator::FindRouteById(variant.GetInt32("id"))};
}

Variant NavBackStackEntry::ToVariant() const { return VariantMap{{"id", id()}}; }

const NavBackStackEntry* NavBackStack::FindLast(
    const std::function<bool(const NavBackStackEntry&)>& matches) const {
  if (!matches) return nullptr;
  const auto entry = std::find_if(entries.rbegin(), entries.rend(), matches);
  // With the uris a, b, a the last a is found. The pointer leads into entries, so it holds only
  // until they change.
  return entry != entries.rend() ? &*entry : nullptr;
}

const NavBackStackEntry* NavBackStack::FindLastOf(const std::string& uri) const {
  return FindLast(
      [&](const auto& entry) { return entry.route && entry.route->settings().uri == uri; });
}

}  // namespace zxui::ext
