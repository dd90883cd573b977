#pragma once

#include <cstdint>

#include "framework/zxui/foundation/layout/zx_negotiation_mode.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

enum class SizeNegotiationMode : uint8_t {
  kMin = 1,  // The least that the content needs.
  kMax = 2,  // The most that it can use.
};

namespace internal {
ElementPtr MakeSizeNegotiation(NegotiationMode mode);
}  // namespace internal

// Fixes the width or the height at what the content asks for, within the parent's constraints.
template <typename Host>
class SizeNegotiationModifierT : public virtual ModifierBaseT<Host> {
 public:
  Host WidthNegotiation(SizeNegotiationMode mode) {
    return SizeNegotiation(mode == SizeNegotiationMode::kMin ? NegotiationMode::kMinWidth
                                                             : NegotiationMode::kMaxWidth);
  }
  Host HeightNegotiation(SizeNegotiationMode mode) {
    return SizeNegotiation(mode == SizeNegotiationMode::kMin ? NegotiationMode::kMinHeight
                                                             : NegotiationMode::kMaxHeight);
  }

 private:
  Host SizeNegotiation(NegotiationMode mode) {
    return this->Then(internal::MakeSizeNegotiation(mode));
  }
};

}  // namespace zxui
