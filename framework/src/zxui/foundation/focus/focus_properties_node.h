#pragma once

#include <memory>

#include "framework/zxui/foundation/focus/focus_properties.h"
#include "framework/zxui/foundation/reactive/zx_observable.h"
#include "framework/zxui/foundation/reactive/zx_observable_object.h"

namespace zxui {

// The focus properties in effect after one element: its own record, overridden by those of the
// elements further out. It reads as the defaults until it is first given a parent, or none.
class FocusPropertiesNode final : public ZXObservable {
 public:
  explicit FocusPropertiesNode(ZXObservableObject own) : own_(std::move(own)) {}

  void SetParent(std::shared_ptr<FocusPropertiesNode> parent);
  FocusProperties GetProperties() { return FocusProperties::From(Value()); }

  // ZXObservable:
  const Variant& Value() override;

 private:
  const ZXObservableObject own_;
  ZXObservableObject effective_;
};

}  // namespace zxui
