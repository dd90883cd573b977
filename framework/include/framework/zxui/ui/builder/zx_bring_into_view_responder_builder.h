#pragma once

#include <memory>
#include <utility>

#include "framework/zxui/foundation/modifier/zx_bring_into_view.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakeBringIntoViewResponder(std::shared_ptr<BringIntoViewResponder> responder);
}  // namespace internal

// Answers the requests of descendants to be brought into sight.
template <typename Host>
class BringIntoViewResponderModifierT : public virtual ModifierBaseT<Host> {
 public:
  Host BringIntoViewResponder(std::shared_ptr<zxui::BringIntoViewResponder> responder) && {
    return this->Then(internal::MakeBringIntoViewResponder(std::move(responder)));
  }
};

}  // namespace zxui
