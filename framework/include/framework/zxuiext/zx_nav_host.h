#pragma once

#include <cstdint>
#include <memory>

#include "framework/zxui/foundation/reactive/zx_environment_object.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "framework/zxuiext/zx_nav_host_controller.h"

namespace zxui::ext {

// What becomes of the pages under the top one. They keep their views either way.
enum class NonTopEntryBehavior : int32_t { kKeep = 0, kHide = 1 };

}  // namespace zxui::ext

// Shows the pages of a back stack over each other, each built by the entry of its URI. Only the top
// one has an active lifecycle.
void ZXNavHost(std::shared_ptr<zxui::ext::NavHostController> controller,
               zxui::ext::NonTopEntryBehavior behavior, zxui::Modifier modifier = {},
               ZXEnvironmentObject environment = {});
// Hides the pages under the top one.
void ZXNavHost(std::shared_ptr<zxui::ext::NavHostController> controller,
               zxui::Modifier modifier = {}, ZXEnvironmentObject environment = {});
// The same with a controller of its own, for the routes that name the page being built as their
// host. That page must have been pushed.
void ZXNavHost(zxui::Modifier modifier = {}, ZXEnvironmentObject environment = {});
