#include "framework/mvvm/view_model/context.h"

#include <utility>

#include "base/log.h"
#include "framework/module/navigator/navigator_keys.h"

namespace framework {
namespace {

using namespace navigator_key;

constexpr char kType[] = "type";
constexpr char kViewRef[] = "view_ref";

}  // namespace

ViewContext ViewContext::From(const Variant& value) {
  return {value.Get(kType).AsEnum<Type>(), value.GetInteger(kViewRef)};
}

Variant ViewContext::ToVariant() const { return VariantMap{{kType, type_}, {kViewRef, view_ref_}}; }

void Context::Reset(const Variant& params) {
  if (!disposed_) KLOG(kError) << "Reset() is called in unexpected state [not disposed]";
  disposed_ = false;

  const Variant& view = params.Get(kViewContext);
  view_context_ = view.IsInteger() ? ViewContext(ViewContext::Type::kPlainRef, view.AsInteger())
                                   : ViewContext::From(view);
  scheme_ = params.GetString(kScheme);
  host_uri_ = params.GetString(kHostUri);
  page_stack_ = params.Get(kPageStack).AsEnum<PageStack>();
  route_id_ = params.GetInt32(params.Has(kRouteId) ? kRouteId : kPageId);
  Update(params);
}

void Context::Dispose() {
  EnsureNotDisposed();
  disposed_ = true;
  for (auto& tag : std::exchange(tags_, {})) tag.reset();
}

void Context::Update(const Variant& params) {
  EnsureNotDisposed();
  // `params` may be one of the two members.
  Variant router_params = params.Get(kRouterParams);
  view_params_ = Variant(params.Get(kViewParams));
  router_params_ = std::move(router_params);
}

void Context::UpdateRouterParams(const Variant& params) { router_params_ = params; }

void Context::AddTag(std::shared_ptr<void> tag) const { tags_.push_back(std::move(tag)); }

void Context::RemoveTag(std::shared_ptr<void> tag) const { std::erase(tags_, tag); }

Variant Context::ToVariant() const {
  return VariantMap{
      {kRouterParams, router_params_}, {kViewParams, view_params_}, {kScheme, scheme_},
      {kHostUri, host_uri_},           {kPageStack, page_stack_},   {kPageId, route_id_},
  };
}

const std::string& Context::scheme() const {
  EnsureNotDisposed();
  return scheme_;
}

const std::string& Context::host_uri() const {
  EnsureNotDisposed();
  return host_uri_;
}

void Context::EnsureNotDisposed() const {
  if (disposed_) KLOG(kError) << "context has already disposed";
}

}  // namespace framework
