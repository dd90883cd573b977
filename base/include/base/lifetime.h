#pragma once

#include <atomic>
#include <cstdint>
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
  // What the object and its watchers share: whether it lives, and how many of them hold it. The
  // count is atomic, as a watcher may be released on another thread, in a task that it guarded.
  struct Token {
    std::atomic<uint32_t> holders{1};  // the object and its watchers
    std::atomic<bool> alive{true};
  };

 public:
  // True for as long as the watched object lives; a default-constructed one is false.
  class Watcher {
   public:
    Watcher() = default;
    Watcher(const Watcher& other) : token_(other.token_) { Hold(token_); }
    Watcher(Watcher&& other) noexcept : token_(std::exchange(other.token_, nullptr)) {}
    Watcher& operator=(Watcher other) noexcept {
      std::swap(token_, other.token_);
      return *this;
    }
    ~Watcher() { Release(token_); }

    explicit operator bool() const {
      return token_ && token_->alive.load(std::memory_order_acquire);
    }

   private:
    friend class Lifetime;
    explicit Watcher(Token* token) : token_(token) { Hold(token_); }

    Token* token_ = nullptr;
  };

  // Watches for as long as it is in scope, and allocates nothing: for a local around a call that
  // may destroy the object. Scopes on one lifetime end in the reverse order of their making, as
  // locals do; a scope can be neither copied nor moved.
  //
  //   const base::Lifetime::Scope alive(lifetime_);
  //   on_click();
  //   if (!alive) return;
  class Scope {
   public:
    explicit Scope(const Lifetime& lifetime) : lifetime_(&lifetime), next_(lifetime.scopes_) {
      lifetime.scopes_ = this;
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() {
      if (lifetime_) lifetime_->scopes_ = next_;
    }

    explicit operator bool() const { return lifetime_ != nullptr; }

   private:
    friend class Lifetime;

    // Null once the object is gone.
    const Lifetime* lifetime_;
    Scope* next_;
  };

  Lifetime() = default;
  // A copy is another object, with watchers of its own.
  Lifetime(const Lifetime&) {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  ~Lifetime() {
    EndScopes();
    EndToken();
  }

  Watcher Watch() const {
    if (!token_) token_ = new Token;
    return Watcher(token_);
  }

  // Wraps a callback so that it does nothing once the object is gone.
  template <typename Function>
  auto Guard(Function function) const {
    return [alive = Watch(), function = std::move(function)](auto&&... arguments) {
      if (alive) function(std::forward<decltype(arguments)>(arguments)...);
    };
  }

  // Makes the watchers and scopes so far see the object as gone.
  void Invalidate() {
    EndToken();
    EndScopes();
  }

 private:
  static void Hold(Token* token) {
    if (token) token->holders.fetch_add(1, std::memory_order_relaxed);
  }
  // The last holder deletes the token.
  static void Release(Token* token) {
    if (token && token->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete token;
  }

  void EndScopes() {
    for (Scope* scope = std::exchange(scopes_, nullptr); scope; scope = scope->next_) {
      scope->lifetime_ = nullptr;
    }
  }
  void EndToken() {
    Token* token = std::exchange(token_, nullptr);
    if (!token) return;
    token->alive.store(false, std::memory_order_release);
    Release(token);
  }

  // Made for the first watcher; half the size of a shared pointer, as every view has a lifetime.
  mutable Token* token_ = nullptr;
  // The innermost scope, which links to the one around it.
  mutable Scope* scopes_ = nullptr;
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
