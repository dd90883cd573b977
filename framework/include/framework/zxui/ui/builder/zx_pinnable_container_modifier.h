#pragma once

#include <memory>

#include "framework/zxui/foundation/focus/zx_pinnable_modifier_element.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// Offers a Pinnable to the views within, or hands the nearest one on offer to a callback.
class PinnableContainerModifier final : public virtual ModifierBaseT<PinnableContainerModifier> {
 public:
  KELMAR_MODIFIER_HOST(PinnableContainerModifier);

  PinnableContainerModifier PinnableContainerProvider(std::shared_ptr<Pinnable> pinnable) &&;
  PinnableContainerModifier PinnableContainerFetcher(PinnableReceiver callback) &&;
};

}  // namespace zxui
