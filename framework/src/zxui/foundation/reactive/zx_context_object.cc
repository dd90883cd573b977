/*
 * Swaps the context that an object owns, deleting the old one only once the new one is in place.
 */
#include "framework/zxui/foundation/reactive/zx_context_object.h"

ZXContextObject& ZXContextObject::operator=(ZXContextObject&& other) noexcept {
  ResetContext(other.MoveContext());
  return *this;
}

void ZXContextObject::ResetContext(ZXContext* context) {
  if (context != context_) delete std::exchange(context_, context);
}
