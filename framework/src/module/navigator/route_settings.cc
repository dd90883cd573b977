#include "framework/module/navigator/route_settings.h"

#include <utility>

namespace framework::module {
namespace {

template <RouteTransitionSpecImpl::Type kType>
std::shared_ptr<RouteTransitionSpec> Preset() {
  static const auto preset = std::make_shared<RouteTransitionSpecImpl>(kType);
  return preset;
}

template <typename Field, typename Value>
RouteSettings With(RouteSettings& settings, Field& field, Value&& value) {
  field = std::forward<Value>(value);
  return std::move(settings);
}

}  // namespace

std::shared_ptr<RouteTransitionSpec> RouteTransitionSpec::Presets::FadeOut() {
  return Preset<RouteTransitionSpecImpl::kFadeOut>();
}

std::shared_ptr<RouteTransitionSpec> RouteTransitionSpec::Presets::NoAnim() {
  return Preset<RouteTransitionSpecImpl::kNoAnim>();
}

std::shared_ptr<RouteTransitionSpec> RouteTransitionSpec::Presets::FadeIn() {
  return Preset<RouteTransitionSpecImpl::kFadeIn>();
}

RouteTransitionSpecImpl::RouteTransitionSpecImpl(int32_t type, Variant extras)
    : type(type), extras(std::move(extras)) {}

Variant RouteTransitionSpecImpl::ToVariant() const {
  return VariantMap{{"type", type}, {"extras", extras}};
}

RouteSettings RouteSettings::WithUri(const std::string& value) && {
  return With(*this, uri, value);
}

RouteSettings RouteSettings::WithHostUri(const std::string& value) && {
  return With(*this, host_uri, value);
}

RouteSettings RouteSettings::WithParentRoute(const std::string& parent_uri) && {
  return With(*this, parent_route, parent_uri);
}

RouteSettings RouteSettings::WithParentRoute(int parent_id) && {
  return With(*this, parent_route_id, parent_id);
}

RouteSettings RouteSettings::WithParentRouteInstanceId(const std::string& value) && {
  return With(*this, parent_route_instance_id, value);
}

RouteSettings RouteSettings::WithParams(Variant value) && {
  return With(*this, params, std::move(value));
}

RouteSettings RouteSettings::WithInstanceId(const std::string& value) && {
  return With(*this, instance_id, value);
}

RouteSettings RouteSettings::WithTransition(std::shared_ptr<RouteTransitionSpec> value) && {
  return With(*this, transition, std::move(value));
}

RouteSettings RouteSettings::WithStyle(PlatformNavigationStyle value) && {
  return With(*this, style, value);
}

}  // namespace framework::module
