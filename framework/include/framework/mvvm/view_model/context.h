#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/variant.h"

namespace framework {

// Names a stack of pages. Other values than these are the application's own, and are passed on.
enum class PageStack : int {
  kDefault = 0,
  // For `Navigator::Of`: the stack that the page itself is in.
  kCurrent = 1,
};

// Names the view side of a page.
class ViewContext {
 public:
  enum class Type : int32_t {
    kNone = 0,
    // A bare number from the page's parameters.
    kPlainRef = 1,
    // The `NativeViewRef` of the native view that hosts the page.
    kNativeView = 2,
  };

  constexpr ViewContext(Type type, int64_t view_ref) : type_(type), view_ref_(view_ref) {}
  static constexpr ViewContext None() { return {Type::kNone, 0}; }

  // To and from a map of "type" and "view_ref".
  static ViewContext From(const Variant& value);
  Variant ToVariant() const;

  Type type() const { return type_; }
  int64_t view_ref() const { return view_ref_; }

 private:
  Type type_;
  int64_t view_ref_;
};

// How a page was opened. It is disposed until the first `Reset`; using a disposed one is logged but
// works. Main thread only.
class Context : public std::enable_shared_from_this<Context> {
 public:
  // The route id of `Navigator::application_context`.
  static constexpr int kPageIdApplication = -1;

  // Opens the context with the values of a navigator context.
  void Reset(const Variant& params);
  // Closes it and releases its tags.
  void Dispose();

  // Takes "router_params" and "view_params" from `params`.
  void Update(const Variant& params);
  void UpdateRouterParams(const Variant& params);

  // A tag is kept alive until the page closes. Removing one removes every copy of it.
  void AddTag(std::shared_ptr<void> tag) const;
  void RemoveTag(std::shared_ptr<void> tag) const;

  // The values that `Reset` reads, but for the view context.
  Variant ToVariant() const;

  const Variant& router_params() const { return router_params_; }
  const Variant& view_params() const { return view_params_; }
  int route_id() const { return route_id_; }
  PageStack page_stack() const { return page_stack_; }
  const ViewContext& view_context() const { return view_context_; }
  const std::string& scheme() const;
  const std::string& host_uri() const;

 private:
  void EnsureNotDisposed() const;

  Variant router_params_;
  Variant view_params_;
  int route_id_ = 0;
  std::string scheme_;
  std::string host_uri_;
  PageStack page_stack_ = PageStack::kCurrent;
  ViewContext view_context_ = ViewContext::None();
  bool disposed_ = true;
  mutable std::vector<std::shared_ptr<void>> tags_;
};

}  // namespace framework
