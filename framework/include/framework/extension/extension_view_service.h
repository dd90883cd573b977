#pragma once

#include "framework/mvvm/service/base_service_impl.h"

namespace framework {

// The built-in service through which a module is asked for, or given, the view of an extension
// item.
class ExtensionViewService : public BaseServiceImpl {
 public:
  // Offered to the priority subscribers of kEventGetItemView, then, unless consumed, to the others.
  static constexpr int kCallGetItemView = 0;
  // Fires kEventSetItemView.
  static constexpr int kCallSetItemView = 1;

  static constexpr uint32_t kEventGetItemView = 0;
  static constexpr uint32_t kEventSetItemView = 1;

  bool Call(int call_id, const Variant* params, Variant* result) override;

 private:
  void InvokeCallGetItemView(const Variant* params);
  void InvokeCallSetItemView(const Variant* params);
};

}  // namespace framework
