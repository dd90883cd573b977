/*
 * Finds the configuration through the view tree's owner and derives the orientation and the window
 * size class from it. Both of these go through ZXGetConfiguration, so they share its rules for a
 * null view and its fallback.
 */
#include "base/log.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/resources/zx_configuration.h"
#include "framework/zxui/foundation/view/zx_view.h"
#include "framework/zxui/foundation/view/zx_view_tree_owner.h"

using zxui::Configuration;

ZXValue<Configuration> ZXGetConfiguration(zxui::View* view) {
  // A null view means the one whose scope is current, if there is one.
  if (!view) view = zxui::Scope<zxui::View>::Current();
  if (const auto owner = view ? view->EnvironmentGet<zxui::ViewTreeOwner>() : nullptr) {
    return owner->GetConfiguration();
  }
  KLOG(kError) << "!ZXGetConfiguration() must be called in view scope";
  // Callers still get a usable value, but it is a plain default that is tied to no owner.
  return Configuration();
}

ZXValue<zxui::Orientation> ZXGetOrientation(zxui::View* view) {
  return ZXGetConfiguration(view).Map([](const Configuration& now) { return now.orientation(); });
}

ZXValue<zxui::WindowSizeClass> ZXGetWindowSizeClass(zxui::View* view) {
  return ZXGetConfiguration(view).Map(
      [](const Configuration& now) { return now.window_size_class(); });
}
