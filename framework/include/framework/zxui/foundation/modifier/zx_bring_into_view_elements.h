#pragma once

#include <memory>

#include "framework/zxui/foundation/modifier/zx_bring_into_view.h"
#include "framework/zxui/foundation/modifier/zx_layout_aware_element.h"
#include "framework/zxui/foundation/modifier/zx_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_modifier_local.h"

namespace zxui {

class BringIntoViewRequesterNode;
class BringIntoViewResponderNode;

// Binds a requester, which it holds weakly, to its view while the view is mounted.
class BringIntoViewRequestModifierElement : public ModifierElement,
                                            public ModifierLocalConsumer,
                                            public LayoutAwareModifierElement {
 public:
  explicit BringIntoViewRequestModifierElement(
      const std::shared_ptr<BringIntoViewRequester>& requester);
  ~BringIntoViewRequestModifierElement() override;

  void OnModifierLocalsUpdated(ModifierLocalScope& scope) override;
  void OnPlaced(const std::shared_ptr<LayoutCoordinates>& coordinates) override;

 private:
  std::shared_ptr<BringIntoViewRequesterNode> node_;
};

// Hands the requests of everything inside it to a responder, and then on to the next one out.
class BringIntoViewResponderModifierElement
    : public ModifierElement,
      public ModifierLocalConsumer,
      public SimpleModifierLocalProvider<BringIntoViewParent>,
      public LayoutAwareModifierElement {
 public:
  static ModifierLocal<BringIntoViewParent> modifier_local_bring_into_view_parent;

  explicit BringIntoViewResponderModifierElement(std::shared_ptr<BringIntoViewResponder> responder);
  ~BringIntoViewResponderModifierElement() override;

  void OnModifierLocalsUpdated(ModifierLocalScope& scope) override;
  void OnPlaced(const std::shared_ptr<LayoutCoordinates>& coordinates) override;
  std::shared_ptr<BringIntoViewParent> Provide() override;

 private:
  std::shared_ptr<BringIntoViewResponderNode> node_;
};

}  // namespace zxui
