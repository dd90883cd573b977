/*
 * Hands a Pinnable to the elements inside a view: one element provides it under a key, the other
 * looks it up under the same key and passes the result to a callback.
 */
#include "framework/zxui/foundation/focus/zx_pinnable_modifier_element.h"

#include <utility>

namespace zxui {

const ModifierLocal<Pinnable> PinnableContainerModifierElement::pinnable_container_key;

PinnableContainerModifierElement::PinnableContainerModifierElement(
    std::shared_ptr<Pinnable> pinnable)
    : ModifierElement(kPlainElement, kModifierLocalProvider),
      SimpleModifierLocalProvider(&pinnable_container_key),
      pinnable_(std::move(pinnable)) {}

PinnableContainerFetcherModifierElement::PinnableContainerFetcherModifierElement(
    PinnableReceiver callback)
    : ModifierElement(kPlainElement, kModifierLocalConsumer), callback_(std::move(callback)) {}

void PinnableContainerFetcherModifierElement::OnModifierLocalsUpdated(ModifierLocalScope& scope) {
  // Runs on every update of the locals, not only the first.
  if (callback_) callback_(scope.Get(PinnableContainerModifierElement::pinnable_container_key));
}

}  // namespace zxui
