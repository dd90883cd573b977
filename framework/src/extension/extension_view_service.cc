#include "framework/extension/extension_view_service.h"

namespace framework {

bool ExtensionViewService::Call(int call_id, const Variant* params, Variant*) {
  switch (call_id) {
    case kCallGetItemView:
      InvokeCallGetItemView(params);
      return true;
    case kCallSetItemView:
      InvokeCallSetItemView(params);
      return true;
    default:
      return false;
  }
}

void ExtensionViewService::InvokeCallGetItemView(const Variant* params) {
  if (!FirePriorityEvent(kEventGetItemView, params)) FireEvent(kEventGetItemView, params);
}

void ExtensionViewService::InvokeCallSetItemView(const Variant* params) {
  FireEvent(kEventSetItemView, params);
}

}  // namespace framework
