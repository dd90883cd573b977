/*
 * Publishes a module's strings as properties when the view is created and again when its
 * dependencies change, which is what keeps the values read through Localized up to date. It also
 * turns the open action into a push on the navigator of its own context.
 */
#include "gallery/kit/page_view_model.h"

#include "framework/module/navigator/navigator.h"
#include "framework/zxuiext/zx_view_model.h"

namespace gallery {

using framework::module::Navigator;

void PageViewModel::HandleAction(int action, const Variant* argument) {
  // An open action without an argument is dropped, as is any other action number.
  if (action == kOpen && argument) Navigator::Of(context()).Push(argument->AsStr());
}

void PageViewModel::OnViewCreated(const Variant* params) {
  StatefulViewModel::OnViewCreated(params);
  PublishStrings();
}

void PageViewModel::OnDependenciesChanged(const Variant*) { PublishStrings(); }

void PageViewModel::PublishStrings() {
  // The end is exclusive: with an end of 1003 the ids 1000, 1001 and 1002 are published, and with
  // 1000 or less none are.
  for (int id = kFirstString; id < end_of_strings_; ++id) {
    SetPropValue(id, GetAssetLocalizedString(id));
  }
}

ZXValue<std::string> Localized(int string_id) { return ZXGetVM().Prop<std::string>(string_id); }

}  // namespace gallery
