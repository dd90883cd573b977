#pragma once

#include <utility>

// The private state behind a handle. A handle class `X` keeps its own in an `XContext`.
struct ZXContext {
  virtual ~ZXContext() = default;
};

// The base of every handle: it owns one context, or none, and moving it hands the context over.
class ZXContextObject {
 public:
  ZXContextObject() = default;
  // Takes ownership of `context`, which may be null.
  explicit ZXContextObject(ZXContext* context) : context_(context) {}
  ZXContextObject(ZXContextObject&& other) noexcept : context_(other.MoveContext()) {}
  ZXContextObject& operator=(ZXContextObject&& other) noexcept;
  virtual ~ZXContextObject();

  // Gives the context to the caller, who then owns it, and leaves this handle empty.
  [[nodiscard]] ZXContext* MoveContext() { return std::exchange(context_, nullptr); }
  // Deletes the context and takes ownership of another one, which may be null.
  void ResetContext(ZXContext* context);

  // Whether the handle holds a context.
  explicit operator bool() const { return context_ != nullptr; }

 protected:
  bool IsContextNull() const { return context_ == nullptr; }

  // The context as the type that the derived handle made it with; null for an empty handle.
  template <typename Context>
  Context* GetContext() const {
    return static_cast<Context*>(context_);
  }

 private:
  ZXContext* context_ = nullptr;
};
