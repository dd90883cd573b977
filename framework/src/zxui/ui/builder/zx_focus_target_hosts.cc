/*
 * Gives the out-of-line parts of two modifiers: one that appends three reset elements as it is
 * constructed, and one that appends a provider or a fetcher of a pinnable.
 */
#include <memory>
#include <utility>

#include "framework/zxui/ui/builder/zx_pinnable_container_modifier.h"
#include "framework/zxui/ui/builder/zx_reset_focus_target_modifier.h"

namespace zxui {

ResetFocusTargetModifier::ResetFocusTargetModifier() {
  ModifierBase::Then(std::make_unique<ResetPropertiesElement>());
  ModifierBase::Then(std::make_unique<ResetFocusEventElement>());
  ModifierBase::Then(std::make_unique<ResetFocusFocusRequesterModifierElement>());
}

KELMAR_DEFINE_MODIFIER_HAND_OVER(ResetFocusTargetModifier);

KELMAR_DEFINE_MODIFIER_HOST(PinnableContainerModifier);

// Callable on an rvalue alone, as is the fetcher below: a named chain has to be moved into the
// call.
PinnableContainerModifier PinnableContainerModifier::PinnableContainerProvider(
    std::shared_ptr<Pinnable> pinnable) && {
  return Then(new PinnableContainerModifierElement(std::move(pinnable)));
}

PinnableContainerModifier PinnableContainerModifier::PinnableContainerFetcher(
    PinnableReceiver callback) && {
  return Then(new PinnableContainerFetcherModifierElement(std::move(callback)));
}

}  // namespace zxui
