#pragma once

#include <memory>
#include <utility>

#include "framework/zxui/foundation/focus/focus_requester.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakeFocusRequester(std::shared_ptr<FocusRequester> requester);
}  // namespace internal

// Lets code move the focus to the next focus target.
template <typename Host>
class FocusRequesterModifierT : public virtual ModifierBaseT<Host> {
 public:
  Host FocusRequester(std::shared_ptr<zxui::FocusRequester> requester) {
    return this->Then(internal::MakeFocusRequester(std::move(requester)));
  }
};

}  // namespace zxui
