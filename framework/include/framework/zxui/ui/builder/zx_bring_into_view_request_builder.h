#pragma once

#include <memory>

#include "framework/zxui/foundation/modifier/zx_bring_into_view.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakeBringIntoViewRequester(const std::shared_ptr<BringIntoViewRequester>& requester);
}  // namespace internal

// Lets code have a view scrolled into sight.
template <typename Host>
class BringIntoViewRequestModifierT : public virtual ModifierBaseT<Host> {
 public:
  // The chain does not keep the requester alive.
  Host BringIntoViewRequester(const std::shared_ptr<zxui::BringIntoViewRequester>& requester) && {
    return this->Then(internal::MakeBringIntoViewRequester(requester));
  }
};

}  // namespace zxui
