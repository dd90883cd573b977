#include "gallery/kit/page_view_model.h"

#include "framework/module/navigator/navigator.h"
#include "framework/zxuiext/zx_view_model.h"
#include "gallery/kit/protocol.h"

namespace gallery {

using framework::module::Navigator;

void PageViewModel::HandleAction(int action, const Variant* argument) {
  if (action != kOpen || !argument) return;
  // A page that opens as a window belongs to the main one.
  const auto shell = Navigator::FindLastRouteOf(kShellUri);
  Navigator::Of(context()).Push(
      framework::module::RouteSettings{.uri = argument->AsStr(), .parent_route_id = shell ? shell->id() : 0});
}

void PageViewModel::OnViewCreated(const Variant* params) {
  StatefulViewModel::OnViewCreated(params);
  PublishStrings();
}

void PageViewModel::OnDependenciesChanged(const Variant*) { PublishStrings(); }

void PageViewModel::PublishStrings() {
  for (int id = kFirstString; id < end_of_strings_; ++id) {
    SetPropValue(id, GetAssetLocalizedString(id));
  }
}

ZXValue<std::string> Localized(int string_id) { return ZXGetVM().Prop<std::string>(string_id); }

}  // namespace gallery
