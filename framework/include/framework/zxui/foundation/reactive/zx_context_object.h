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
  // In line, so that a derived destructor that has already handed its context on is seen to call
  // nothing.
  virtual ~ZXContextObject() { delete context_; }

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

// Keeps a handle's context inside the handle, which then takes one allocation rather than two. A
// handle class derives from it before its handle base, so that the context is made before that
// base fills it in, and outlives it:
//
//   class Box : private ZXEmbeddedContext<ContentableNaturalViewContext>,
//               public ContentableNaturalView {
//     Box(...) : ContentableNaturalView(embedded_context(), ...) {}
//
// The handle base must not delete an embedded context: `MarkEmbedded(Context&)`, found next to the
// context's class, marks it so.
template <typename Context>
class ZXEmbeddedContext {
 protected:
  ZXEmbeddedContext() { MarkEmbedded(context_); }
  ZXEmbeddedContext(const ZXEmbeddedContext&) = delete;
  ZXEmbeddedContext& operator=(const ZXEmbeddedContext&) = delete;
  ~ZXEmbeddedContext() = default;

  Context* embedded_context() { return &context_; }

 private:
  Context context_;
};
