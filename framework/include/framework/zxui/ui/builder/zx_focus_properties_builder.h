#pragma once

#include "framework/zxui/foundation/focus/focus_properties.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakeFocusProperties(const ZXValue<FocusProperties>& properties);
}  // namespace internal

// Controls whether the next focus target takes the focus, and where the focus goes from it. Where
// several calls set one entry, the first wins.
template <typename Host>
class FocusPropertiesModifierT : public virtual ModifierBaseT<Host> {
 public:
  Host FocusProperties(const ZXValue<zxui::FocusProperties>& properties) {
    return this->Then(internal::MakeFocusProperties(properties));
  }
  // Sets no entry, and so undoes none of an earlier call.
  Host DefaultFocusProperties() {
    return FocusProperties(zxui::FocusProperties::DefaultFocusProperties);
  }
};

}  // namespace zxui
