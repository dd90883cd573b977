#pragma once

#include <memory>
#include <utility>

namespace zxui {

class LayoutNode;

// The key under which an element offers a T to the elements after it and to the views inside it.
// A key is known by its address alone, so define it once, in a source file.
template <typename T>
class ModifierLocal {
 public:
  constexpr ModifierLocal() = default;
  explicit ModifierLocal(std::shared_ptr<T> default_value)
      : default_value_(std::move(default_value)) {}
  ModifierLocal(const ModifierLocal&) = delete;
  ModifierLocal& operator=(const ModifierLocal&) = delete;

  // What a consumer reads when nothing provides the key.
  const std::shared_ptr<T>& default_value() const { return default_value_; }

 private:
  std::shared_ptr<T> default_value_;
};

// What an element with the flag kModifierLocalProvider must be.
class ModifierLocalProvider {
 public:
  virtual ~ModifierLocalProvider() = default;

  // The address of the ModifierLocal that it provides.
  virtual const void* Key() const = 0;
  virtual std::shared_ptr<void> Value() = 0;
};

// Provides the result of Provide() under one key.
template <typename T>
class SimpleModifierLocalProvider : public ModifierLocalProvider {
 public:
  explicit SimpleModifierLocalProvider(const ModifierLocal<T>* local) : local_(local) {}

  const void* Key() const override { return local_; }
  std::shared_ptr<void> Value() override { return Provide(); }
  virtual std::shared_ptr<T> Provide() = 0;

 private:
  const ModifierLocal<T>* local_;
};

// The modifier locals as they are seen from one place in a chain.
class ModifierLocalScope {
 public:
  virtual ~ModifierLocalScope() = default;

  // The nearest provider of `key` further out in this view's chain or an ancestor's, or null.
  virtual ModifierLocalProvider* FindModifierLocalProvider(const void* key) = 0;
  // Null when the view was unmounted.
  virtual LayoutNode* GetLayoutNode() const = 0;

  // The value of that provider, or else the key's default.
  template <typename T>
  std::shared_ptr<T> Get(const ModifierLocal<T>& local) {
    ModifierLocalProvider* provider = FindModifierLocalProvider(&local);
    return provider ? std::static_pointer_cast<T>(provider->Value()) : local.default_value();
  }
};

// What an element with the flag kModifierLocalConsumer must be.
class ModifierLocalConsumer {
 public:
  virtual ~ModifierLocalConsumer() = default;

  // Called when the view is mounted, hidden, shown or unmounted: read again what is needed. An
  // element never sees what it provides itself.
  virtual void OnModifierLocalsUpdated(ModifierLocalScope& scope) = 0;
};

// The scope of a consumer that belongs to no tree: it finds nothing.
class DetachedModifierLocalScope final : public ModifierLocalScope {
 public:
  static DetachedModifierLocalScope& Instance();

  ModifierLocalProvider* FindModifierLocalProvider(const void* key) override;
  LayoutNode* GetLayoutNode() const override;
};

}  // namespace zxui
