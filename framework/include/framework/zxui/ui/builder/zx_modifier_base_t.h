#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "framework/zxui/foundation/modifier/zx_modifier_base.h"

namespace zxui {

namespace internal {

// A new element on its way from the library, which makes it, to the chain that takes it in the same
// builder call. It holds a plain pointer, so that a client's builder call has no `std::unique_ptr`
// to destroy on its normal and exception paths; it hands the element on only once, as the
// `ModifierElement*` that `ModifierBaseT::Then` takes ownership of.
class [[nodiscard]] ElementPtr {
 public:
  ElementPtr(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  template <typename Element>
  ElementPtr(std::unique_ptr<Element> element)  // NOLINT(google-explicit-constructor)
      : element_(element.release()) {}

  operator ModifierElement*() && { return element_; }  // NOLINT(google-explicit-constructor)

 private:
  ModifierElement* element_ = nullptr;
};

ElementPtr MakeProperty(const char* name, ZXObservableObject&& value, uint64_t flags);

}  // namespace internal

// What all builder kinds of the host class `Host` share. Every builder call ends in one of these
// operations, which move the chain into the host that they return and leave the builder spent.
//
// It is a virtual base of every builder kind, so a host holds one of it, and it holds the one
// `ModifierBase`. Only this base is virtual: a second virtual one would be laid out again for every
// kind of every host that a client file sees.
template <typename Host>
class ModifierBaseT : public ModifierBase {
 public:
  ModifierBaseT() = default;
  explicit ModifierBaseT(ModifierContext* context) : ModifierBase(context) {}
  ModifierBaseT& operator=(const ModifierBaseT&) = delete;
  // A template only so that GCC does not warn of each kind's implicit assignment, which moves this
  // base just once.
  template <typename = void>
  ModifierBaseT& operator=(ModifierBaseT&& other) noexcept {
    ModifierBase::operator=(std::move(other));
    return *this;
  }

  // Appends one element; null appends nothing.
  [[nodiscard]] Host Then(std::unique_ptr<ModifierElement> element) {
    return Then(element.release());
  }

  // Appends all elements of `other`.
  [[nodiscard]] Host Then(ModifierObject&& other) && {
    ModifierBase::Then(std::move(other));
    return Self();
  }

  // Moves in the elements of a builder of any host, but not that host's own settings.
  [[nodiscard]] Host CopyWith(ModifierBase&& other) && {
    return std::move(*this).Then(std::move(other).operator ModifierObject());
  }

  // Appends nothing.
  [[nodiscard]] Host Self() { return Host(static_cast<ModifierContext*>(MoveContext())); }

 protected:
  // Takes ownership of `element`.
  Host Then(ModifierElement* element) {
    ModifierBase::Then(element);
    return Self();
  }

  // Appends a PropertyModifierElement.
  Host ThenProperty(const char* name, ZXObservableObject&& value,
                    uint64_t flags = ModifierElement::kNoFlags) {
    return Then(internal::MakeProperty(name, std::move(value), flags));
  }
};

}  // namespace zxui

// Declares the constructors, the assignment and the destructor of a host class. They are defined in
// its source file, because with dozens of virtual bases they would be most of what a client file
// compiles.
//
//   class BoxModifier : public ModifierT<BoxModifier> {
//    public:
//     KELMAR_MODIFIER_HOST(BoxModifier);
//   };
//
//   KELMAR_DEFINE_MODIFIER_HOST(BoxModifier);  // In the source file.
//
// Inside a host, builder methods hide the types of the same name: write `zxui::Offset`,
// `zxui::Border`, `zxui::Background`.
#define KELMAR_MODIFIER_HOST(Host)                 \
 private:                                          \
  friend class ::zxui::ModifierBaseT<Host>;        \
  explicit Host(::zxui::ModifierContext* context); \
                                                   \
 public:                                           \
  Host();                                          \
  Host(Host&& other) noexcept;                     \
  Host& operator=(Host&& other) noexcept;          \
  ~Host() override

// The default constructor is the constructor that every builder call runs, so that a view's
// builder calls run one copy of the code that sets the table pointers, and then takes a new
// context.
#define KELMAR_DEFINE_MODIFIER_HOST(Host)                               \
  Host::Host() : Host(static_cast<::zxui::ModifierContext*>(nullptr)) { \
    ResetContext(new ::zxui::ModifierContext);                          \
  }                                                                     \
  KELMAR_DEFINE_MODIFIER_HAND_OVER(Host)

// All but the default constructor, for a host that starts with elements or keeps settings of its
// own in its context:
//
//   TextModifier::TextModifier() : TextModifier(new TextModifierContext) {}
//   KELMAR_DEFINE_MODIFIER_HAND_OVER(TextModifier);
//
// A defaulted assignment would move the shared virtual base once for each kind. Every builder call
// makes and destroys a host; flattened, that sets the table pointer of each kind only once.
#define KELMAR_DEFINE_MODIFIER_HAND_OVER(Host)                              \
  [[gnu::flatten]] Host::Host(::zxui::ModifierContext* context)             \
      : ::zxui::ModifierBaseT<Host>(context) {}                             \
  Host::Host(Host&& other) noexcept                                         \
      : Host(static_cast<::zxui::ModifierContext*>(other.MoveContext())) {} \
  Host& Host::operator=(Host&& other) noexcept {                            \
    ::zxui::ModifierBase::operator=(std::move(other));                      \
    return *this;                                                           \
  }                                                                         \
  [[gnu::flatten]] Host::~Host() = default
