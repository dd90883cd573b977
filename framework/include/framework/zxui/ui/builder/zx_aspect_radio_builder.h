#pragma once

#include "framework/zxui/foundation/modifier/sizing/zx_aspect_radio.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakeAspectRadio(const ZXValue<AspectRadio>& value);
ElementPtr MakeAspectRadio(const ZXValue<double>& radio, const ZXValue<bool>& height_first);
}  // namespace internal

// Keeps the ratio of a view's width to its height; a ratio that is not positive has no effect.
template <typename Host>
class AspectRadioModifierT : public virtual ModifierBaseT<Host> {
 public:
  // With `height_first` the size follows from the parent's height bounds rather than its width's.
  Host AspectRadio(const ZXValue<double>& radio, const ZXValue<bool>& height_first = false) && {
    return this->Then(internal::MakeAspectRadio(radio, height_first));
  }
  Host AspectRadio(const ZXValue<zxui::AspectRadio>& value) && {
    return this->Then(internal::MakeAspectRadio(value));
  }
};

}  // namespace zxui
