#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "framework/zxui/foundation/graphics/geometry/zx_padding.h"
#include "framework/zxui/foundation/modifier/zx_window_insets_bits.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakeInsetsPadding(const ZXValue<Insets>& insets);
ElementPtr MakeInsetsPadding(uint32_t types, const ZXValue<bool>& enabled);
ElementPtr MakeConsumeInsets(const ZXValue<Insets>& insets);
ElementPtr MakeConsumeInsets(const ZXValue<ZXPadding>& padding);
ElementPtr MakeConsumeInsets(uint32_t types);
ElementPtr MakeOnConsumedInsets(std::function<void(const Insets&)> callback);
ElementPtr MakeOnRootInsets(std::function<void(const WindowInsets&)> callback);
}  // namespace internal

// Keeps content clear of what the system draws over a window. Insets that were padded for, or
// consumed, further out are not padded for again. Call these while a view is being built: they
// follow the window of that view.
template <typename Host>
class WindowInsetsModifierT : public virtual ModifierBaseT<Host> {
 public:
  // `types` is a mask of WindowInsets::Type.
  Host WindowInsetsPadding(uint32_t types, const ZXValue<bool>& enabled = true) {
    return this->Then(internal::MakeInsetsPadding(types, enabled));
  }
  Host WindowInsetsPadding(const ZXValue<Insets>& insets) {
    return this->Then(internal::MakeInsetsPadding(insets));
  }

  Host StatusBarsPadding(const ZXValue<bool>& enabled = true) {
    return WindowInsetsPadding(internal::kStatusBarsInsets, enabled);
  }
  Host NavigationBarsPadding(const ZXValue<bool>& enabled = true) {
    return WindowInsetsPadding(internal::kNavigationBarsInsets, enabled);
  }
  Host CaptionBarPadding(const ZXValue<bool>& enabled = true) {
    return WindowInsetsPadding(internal::kCaptionBarInsets, enabled);
  }
  Host ImePadding(const ZXValue<bool>& enabled = true) {
    return WindowInsetsPadding(internal::kImeInsets, enabled);
  }
  Host SystemGesturesPadding(const ZXValue<bool>& enabled = true) {
    return WindowInsetsPadding(internal::kSystemGesturesInsets, enabled);
  }
  Host MandatorySystemGesturesPadding(const ZXValue<bool>& enabled = true) {
    return WindowInsetsPadding(internal::kMandatorySystemGesturesInsets, enabled);
  }
  Host TappableElementPadding(const ZXValue<bool>& enabled = true) {
    return WindowInsetsPadding(internal::kTappableElementInsets, enabled);
  }
  Host DisplayCutoutPadding(const ZXValue<bool>& enabled = true) {
    return WindowInsetsPadding(internal::kDisplayCutoutInsets, enabled);
  }
  Host SystemBarsPadding(const ZXValue<bool>& enabled = true) {
    return WindowInsetsPadding(internal::kSystemBarsInsets, enabled);
  }
  Host SafeDrawingPadding(const ZXValue<bool>& enabled = true) {
    return WindowInsetsPadding(internal::kSafeDrawingInsets, enabled);
  }
  Host SafeGesturesPadding(const ZXValue<bool>& enabled = true) {
    return WindowInsetsPadding(internal::kSafeGesturesInsets, enabled);
  }
  Host SafeContentPadding(const ZXValue<bool>& enabled = true) {
    return WindowInsetsPadding(internal::kSafeContentInsets, enabled);
  }

  // These mark insets as dealt with, without padding.
  Host ConsumeWindowInsets(uint32_t types) {
    return this->Then(internal::MakeConsumeInsets(types));
  }
  Host ConsumeWindowInsets(const ZXValue<ZXPadding>& padding) {
    return this->Then(internal::MakeConsumeInsets(padding));
  }
  Host ConsumeWindowInsets(const ZXValue<Insets>& insets) {
    return this->Then(internal::MakeConsumeInsets(insets));
  }

  // Reports what was consumed further out, if anything there consumes insets.
  Host OnConsumedWindowInsetsChanged(std::function<void(const Insets&)> callback) {
    return this->Then(internal::MakeOnConsumedInsets(std::move(callback)));
  }
  // Reports the insets of the window, at once and on every change.
  Host OnRootWindowInsetsChanged(std::function<void(const WindowInsets&)> callback) {
    return this->Then(internal::MakeOnRootInsets(std::move(callback)));
  }
};

}  // namespace zxui
