#pragma once

#include <functional>
#include <utility>

#include "framework/zxui/foundation/scroll/zx_scroll_types.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ModifierObject MakeContentInView(ScrollOrientation orientation,
                                 std::function<double(const Offset&)> scroll_by);
}  // namespace internal

// Scrolls a container to show what its descendants ask to be seen.
template <typename Host>
class ContentInViewModifierT : public virtual ModifierBaseT<Host> {
 public:
  // `scroll_by` is called on the next frame and returns the distance that it scrolled.
  Host ContentInView(ScrollOrientation orientation,
                     std::function<double(const Offset&)> scroll_by) && {
    return std::move(*this).Then(internal::MakeContentInView(orientation, std::move(scroll_by)));
  }
};

}  // namespace zxui
