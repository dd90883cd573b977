#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/modifier/zx_bring_into_view.h"
#include "framework/zxui/foundation/modifier/zx_modifier_local.h"
#include "framework/zxui/foundation/modifier/zx_transparent_layout_element.h"
#include "framework/zxui/foundation/scroll/zx_scroll_types.h"

namespace zxui {

class ContentInViewModifierElementNode;

// Makes its view the viewport of a scroll container, which on the next frame scrolls to show what
// its descendants ask to be seen. A responder element for `GetBringIntoViewResponder` must follow.
class ContentInViewModifierElement : public TransparentLayoutElement, public ModifierLocalConsumer {
 public:
  // `scroll_by` returns the distance that it scrolled.
  ContentInViewModifierElement(ScrollOrientation orientation,
                               std::function<double(const Offset&)> scroll_by);

  std::shared_ptr<BringIntoViewResponder> GetBringIntoViewResponder() const;
  void OnModifierLocalsUpdated(ModifierLocalScope& scope) override;

 private:
  void OnContentMeasured(const ZXPSize& size, const Constraints& constraints) override;

  const std::shared_ptr<ContentInViewModifierElementNode> node_;
};

}  // namespace zxui
