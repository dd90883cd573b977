#include "framework/zxuiext/zx_entry.h"

#include <utility>

#include "framework/module/navigator/navigator_keys.h"
#include "framework/mvvm/view_model/context.h"

namespace zxui::ext {

EntryConfig::EntryConfig(std::string uri) : uri(std::move(uri)) {}

EntryConfig::EntryConfig(const char* uri) : uri(uri ? uri : "") {}

EntryConfig::EntryConfig(std::string uri, EntryLaunchMode launch_mode, bool transparent)
    : uri(std::move(uri)), launch_mode(launch_mode), transparent(transparent) {}

EntryConfig::EntryConfig(std::string uri, EntryOrientation orientation, EntryLaunchMode launch_mode)
    : uri(std::move(uri)), orientation(orientation), launch_mode(launch_mode) {}

EntryConfig& EntryConfig::WithHost(const char* host_uri) {
  host = host_uri ? host_uri : "";
  return *this;
}

EntryConfig& EntryConfig::WithLaunchMode(EntryLaunchMode mode) {
  launch_mode = mode;
  return *this;
}

EntryConfig& EntryConfig::WithOrientation(EntryOrientation value) {
  orientation = value;
  return *this;
}

EntryConfig& EntryConfig::WithSoftInputMode(SoftInputMode mode) {
  soft_input_mode = mode;
  return *this;
}

EntryConfig& EntryConfig::WithTransparent(bool value) {
  transparent = value;
  return *this;
}

EntryConfig& EntryConfig::WithWindowType(EntryWindowType type) {
  window_type = type;
  return *this;
}

EntryConfig& EntryConfig::NGWindow(EntryWindowType type) {
  feature = kNewGenerationWindow;
  return WithWindowType(type);
}

EntryConfig EntryConfig::SelfHosted() {
  host = uri;
  return *this;
}

Variant EntryConfig::ToVariant() const {
  return VariantMap{{"uri", uri},
                    {"orientation", orientation},
                    {"launch_mode", launch_mode},
                    {"transparent", transparent},
                    {"window_type", window_type},
                    {"platform_config", Variant()},
                    {"soft_input_mode", soft_input_mode},
                    {"feature", feature}};
}

EntryContext::EntryContext(Variant navigator_context, int64_t native_view_context)
    : raw_navigator_context_(std::move(navigator_context)),
      native_view_context_(native_view_context) {
  const framework::ViewContext view(framework::ViewContext::Type::kNativeView, native_view_context);
  raw_navigator_context_.Set(framework::navigator_key::kViewContext, view.ToVariant());
  const auto context = std::make_shared<framework::Context>();
  context->Reset(raw_navigator_context_);
  navigator_context_ = context;
}

const Variant& EntryContext::router_params() const { return navigator_context_->router_params(); }

}  // namespace zxui::ext
