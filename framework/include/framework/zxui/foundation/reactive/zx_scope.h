#pragma once

#include <memory>

namespace zxui {

// Makes a `T` the current one until the end of the block, so that it need not be passed through
// every call: the view under construction, the density, the owner. Scopes of one type nest, and a
// null pointer hides the outer ones. GUI thread only.
//
//   const Scope<View> scope(this);
//   content();  // The views that it creates become children of this one.
template <typename T>
class [[nodiscard]] Scope {
 public:
  explicit Scope(T* value) : value_(value), outer_(s_scope_stack_) { s_scope_stack_ = this; }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope() {
    // A scope on the heap may end before one that was opened after it.
    Scope** link = &s_scope_stack_;
    while (*link != this) link = &(*link)->outer_;
    *link = outer_;
  }

  // The innermost one, or null outside every scope.
  static T* Current() { return s_scope_stack_ ? s_scope_stack_->value_ : nullptr; }

 private:
  // The loader gives the library and all modules one definition of this.
  [[gnu::visibility("default")]] static inline Scope* s_scope_stack_ = nullptr;

  T* const value_;
  mutable Scope* outer_;
};

// While a scope of this type is open, animated values jump to their targets.
class StateScope {};

// Opens such a scope, for as long as the result is held.
[[nodiscard]] std::unique_ptr<Scope<StateScope>> MakeStateScope();
bool IsInStateScope();

}  // namespace zxui
