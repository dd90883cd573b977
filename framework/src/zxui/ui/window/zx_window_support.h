#pragma once

#include <cstdint>
#include <utility>

#include "framework/zxui/foundation/view/zx_view.h"

// What the window views of both generations share.
namespace zxui {

void ReportWrongWindowMode(const char* message);
// What a legacy window built outside a legacy-window entry logs before it is built all the same.
void CheckLegacyWindowMode();

// Subscribes `handler(const Variant& params)`; missing parameters read as null.
template <typename Handler>
void OnWindowEvent(View& window, int64_t id, Handler handler) {
  window.OnEvent(id, [handler = std::move(handler)](View*, const Variant* params, Variant*) {
    handler(params ? *params : Variant::EmptyVariant());
  });
}

// Answers the window's close requests; `refuses(bool spontaneous)` says whether it stays open.
template <typename Predicate>
void InterceptClose(View& window, Predicate refuses) {
  window.OnEvent(ViewEvent::kWindowWillClose,
                 [refuses = std::move(refuses)](View*, const Variant* params, Variant* result) {
                   const bool refused = refuses(params && params->GetBoolean("spontaneous"));
                   if (result) result->Set("can_close", !refused);
                 });
}

}  // namespace zxui
