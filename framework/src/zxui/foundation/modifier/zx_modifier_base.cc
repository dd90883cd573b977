/*
 * Builds up a chain of modifier elements in a ModifierObject kept in the builder's context. Then
 * appends to the chain, the property methods look into it, and converting the builder moves the
 * finished chain out. With a null context, lookups return their default and additions are ignored.
 */
#include "framework/zxui/foundation/modifier/zx_modifier_base.h"

#include <utility>

#include "zxui/foundation/modifier/zx_spare_block.h"

namespace zxui {

// Memory is taken from and given back to the same SpareBlock, so the two operators must change
// together.
void* ModifierContext::operator new(std::size_t size) {
  return internal::SpareBlock<ModifierContext>::Take(size);
}

void ModifierContext::operator delete(void* memory, std::size_t size) noexcept {
  internal::SpareBlock<ModifierContext>::GiveBack(memory, size);
}

ModifierBase::ModifierBase() : ModifierBase(new ModifierContext) {}
ModifierBase::ModifierBase(ModifierBase&& other) noexcept = default;
ModifierBase& ModifierBase::operator=(ModifierBase&& other) noexcept = default;

ModifierContext* ModifierBase::modifier_context() const { return GetContext<ModifierContext>(); }

// Callable only on an expiring builder, because the chain is moved out and not copied.
ModifierBase::operator ModifierObject() && {
  if (IsContextNull()) return {};
  return std::move(modifier_context()->object_);
}

ZXObservableObject ModifierBase::GetPropertyInternal(std::string_view name,
                                                     ZXObservableObject default_value) const {
  if (IsContextNull()) return default_value;
  return modifier_context()->object_.GetProperty(name, std::move(default_value));
}

ZXObservableObject ModifierBase::RemovePropertyInternal(std::string_view name,
                                                        ZXObservableObject default_value) {
  if (IsContextNull()) return default_value;
  return modifier_context()->object_.RemoveProperty(name, std::move(default_value));
}

ZXObservableObject ModifierBase::RemovePropertyOrNull(std::string_view name) {
  // A missing property comes back as an observable around an empty variant.
  return RemovePropertyInternal(name, ZXObservableObject(Variant()));
}

void ModifierBase::Then(ModifierElement* element) {
  // Ownership is taken at once, so an element that ends up being dropped is still freed.
  Then(std::unique_ptr<ModifierElement>(element));
}

// A spent builder drops what it is given: only the host knows which kind of context it needs.
void ModifierBase::Then(std::unique_ptr<ModifierElement> element) {
  if (!IsContextNull()) modifier_context()->object_.Then(std::move(element));
}

void ModifierBase::Then(ModifierObject&& other) {
  // With no context the argument is not moved from, and the caller's object keeps its chain.
  if (!IsContextNull()) modifier_context()->object_.Then(std::move(other));
}

void ModifierBase::ReserveChain(size_t count) {
  if (!IsContextNull()) modifier_context()->object_.Reserve(count);
}

}  // namespace zxui
