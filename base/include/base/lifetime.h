#pragma once

#include <memory>
#include <utility>

namespace base {

// Lets code find out that an object has been destroyed, typically by a callback it has just run.
// The object holds one as a member; it costs no allocation until it is watched. One thread only.
//
//   const auto alive = lifetime_.Watch();
//   on_click();
//   if (!alive) return;
class Lifetime {
 public:
  // True for as long as the watched object lives; a default-constructed one is false.
  class Watcher {
   public:
    Watcher() = default;
    explicit operator bool() const { return !token_.expired(); }

   private:
    friend class Lifetime;
    explicit Watcher(const std::shared_ptr<char>& token) : token_(token) {}

    std::weak_ptr<char> token_;
  };

  Lifetime() = default;
  // A copy is another object, with watchers of its own.
  Lifetime(const Lifetime&) {}
  Lifetime& operator=(const Lifetime&) { return *this; }

  Watcher Watch() const {
    if (!token_) token_ = std::make_shared<char>();
    return Watcher(token_);
  }

  // Wraps a callback so that it does nothing once the object is gone.
  template <typename Function>
  auto Guard(Function function) const {
    return [alive = Watch(), function = std::move(function)](auto&&... arguments) {
      if (alive) function(std::forward<decltype(arguments)>(arguments)...);
    };
  }

  // Makes the watchers so far see the object as gone.
  void Invalidate() { token_.reset(); }

 private:
  mutable std::shared_ptr<char> token_;
};

// A pointer that reads null once the `Lifetime` of its object has ended.
template <typename T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* object, const Lifetime& lifetime) : object_(object), alive_(lifetime.Watch()) {}

  T* get() const { return alive_ ? object_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* object_ = nullptr;
  Lifetime::Watcher alive_;
};

}  // namespace base
