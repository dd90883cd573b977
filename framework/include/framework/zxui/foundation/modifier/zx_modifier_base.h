#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "framework/zxui/foundation/modifier/zx_modifier_object.h"
#include "framework/zxui/foundation/reactive/zx_context_object.h"

namespace zxui {

// The state of a modifier builder: the chain being built. A host with settings of its own extends
// it, and they travel with the chain from call to call.
class ModifierContext : public ZXContext {
 public:
  // Nearly every view's builder makes a context and drops it once the view has its chain, so each
  // thread keeps the last plain one freed for the next. A larger context of a host uses the heap.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size) noexcept;

 private:
  friend class ModifierBase;

  ModifierObject object_;
};

// The one class under every modifier host and builder template. Builder calls hand the context on
// to their result; a builder that is left without one is spent and acts as an empty chain.
class ModifierBase : public ZXContextObject {
 public:
  // Starts an empty chain in a plain ModifierContext.
  ModifierBase();
  // Takes ownership of `context`; null makes a spent builder without allocating.
  explicit ModifierBase(ModifierContext* context) : ZXContextObject(context) {}
  ModifierBase(ModifierBase&& other) noexcept;
  ModifierBase& operator=(ModifierBase&& other) noexcept;
  // In line, as is the constructor above, so that a host made and dropped by each builder call
  // costs little more than the table pointers of its kinds.
  ~ModifierBase() override = default;

  // Hands the chain over; the builder keeps its context, with an empty chain.
  operator ModifierObject() &&;  // NOLINT(google-explicit-constructor)

  // For builder templates and view functions: see ModifierObject::GetProperty and RemoveProperty.
  ZXObservableObject GetPropertyInternal(std::string_view name,
                                         ZXObservableObject default_value) const;
  ZXObservableObject RemovePropertyInternal(std::string_view name,
                                            ZXObservableObject default_value);
  // Gives a constant null when the chain has no such property.
  ZXObservableObject RemovePropertyOrNull(std::string_view name);

 protected:
  // Append to the chain, which takes ownership.
  void Then(ModifierElement* element);
  void Then(std::unique_ptr<ModifierElement> element);
  void Then(ModifierObject&& other);
  // Makes room in the chain for `count` elements in all.
  void ReserveChain(size_t count);

  // Null when spent.
  ModifierContext* modifier_context() const;
};

}  // namespace zxui
