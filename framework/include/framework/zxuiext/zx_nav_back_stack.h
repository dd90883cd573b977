#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/module/navigator/route.h"

namespace zxui::ext {

// One page of a navigation host.
struct NavBackStackEntry {
  bool valid() const { return route != nullptr; }
  // That of the route; 0 without one.
  int32_t id() const { return route ? route->id() : 0; }

  // The variant form is {"id"}, and names a page only while its route is installed.
  static NavBackStackEntry From(const Variant& variant);
  Variant ToVariant() const;

  std::shared_ptr<framework::module::Route> route;
};

// The pages of a navigation host. The look-ups search from the top, give null when nothing matches,
// and are valid until the stack changes.
struct NavBackStack {
  const NavBackStackEntry* FindLast(
      const std::function<bool(const NavBackStackEntry&)>& matches) const;
  const NavBackStackEntry* FindLastOf(const std::string& uri) const;
  // The top one.
  const NavBackStackEntry* destination() const {
    return entries.empty() ? nullptr : &entries.back();
  }

  // The oldest first.
  std::vector<NavBackStackEntry> entries;
};

}  // namespace zxui::ext
