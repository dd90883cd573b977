#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

class NestedScrollConnection;
class NestedScrollNode;

namespace internal {
ElementPtr MakeNestedScroll(std::string name, const ZXValue<bool>& enabled,
                            std::shared_ptr<NestedScrollConnection> connection);
ElementPtr MakeNestedScroll(std::shared_ptr<NestedScrollNode> node);
}  // namespace internal

// Lets a view share in the drags and flings of the scroll areas inside it.
template <typename Host>
class NestedScrollModifierT : public virtual ModifierBaseT<Host> {
 public:
  // `name` is for the log. While `enabled` is false the connection gets only pre-scroll offers.
  Host NestedScroll(std::string name, const ZXValue<bool>& enabled,
                    std::shared_ptr<NestedScrollConnection> connection) && {
    return this->Then(internal::MakeNestedScroll(std::move(name), enabled, std::move(connection)));
  }
  Host NestedScroll(std::string name, std::shared_ptr<NestedScrollConnection> connection) && {
    return std::move(*this).NestedScroll(std::move(name), true, std::move(connection));
  }
  // Links a node that the caller drives, such as a `ScrollDispatcher`, into the chain.
  Host NestedScrollSource(std::shared_ptr<NestedScrollNode> node) && {
    return this->Then(internal::MakeNestedScroll(std::move(node)));
  }
};

}  // namespace zxui
