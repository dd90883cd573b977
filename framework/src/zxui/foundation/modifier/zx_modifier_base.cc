#include "framework/zxui/foundation/modifier/zx_modifier_base.h"

#include <atomic>
#include <utility>

namespace zxui {

namespace {

// One slot for all threads: taking and giving back are single atomic operations, so that a block
// belongs to one party at a time, and a builder costs no lookup of thread-local storage.
std::atomic<void*> spare_context{nullptr};

}  // namespace

void* ModifierContext::operator new(std::size_t size) {
  if (size == sizeof(ModifierContext)) {
    if (void* memory = spare_context.exchange(nullptr, std::memory_order_acquire)) return memory;
  }
  return ::operator new(size);
}

void ModifierContext::operator delete(void* memory, std::size_t size) noexcept {
  void* empty = nullptr;
  if (size == sizeof(ModifierContext) &&
      spare_context.compare_exchange_strong(empty, memory, std::memory_order_release,
                                            std::memory_order_relaxed)) {
    return;
  }
  ::operator delete(memory);
}

ModifierBase::ModifierBase() : ModifierBase(new ModifierContext) {}
ModifierBase::ModifierBase(ModifierBase&& other) noexcept = default;
ModifierBase& ModifierBase::operator=(ModifierBase&& other) noexcept = default;

ModifierContext* ModifierBase::modifier_context() const { return GetContext<ModifierContext>(); }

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
  return RemovePropertyInternal(name, ZXObservableObject(Variant()));
}

void ModifierBase::Then(ModifierElement* element) {
  Then(std::unique_ptr<ModifierElement>(element));
}

// A spent builder drops what it is given: only the host knows which kind of context it needs.
void ModifierBase::Then(std::unique_ptr<ModifierElement> element) {
  if (!IsContextNull()) modifier_context()->object_.Then(std::move(element));
}

void ModifierBase::Then(ModifierObject&& other) {
  if (!IsContextNull()) modifier_context()->object_.Then(std::move(other));
}

}  // namespace zxui
