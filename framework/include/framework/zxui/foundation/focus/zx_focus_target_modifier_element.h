#pragma once

#include <functional>
#include <memory>

#include "framework/utility/observable.h"
#include "framework/zxui/foundation/focus/focus_target_node.h"
#include "framework/zxui/foundation/modifier/zx_layout_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_modifier_local.h"

namespace zxui {

// Makes a view a focus target, configured by the focus-properties, focus-event and focus-requester
// elements before it. Follow it with the reset elements, or those also apply to the targets inside.
// A target that is hidden or has no area cannot hold focus.
class FocusTargetModifierElement : public LayoutModifierElement,
                                   public ModifierLocalConsumer,
                                   public SimpleModifierLocalProvider<FocusTargetNode> {
 public:
  static constexpr char kName[] = "focus_target_element";
  static const ModifierLocal<FocusTargetNode> focus_node_key;

  // The node is made when the view is first mounted. `deactivation`, unless empty, is called then
  // and gives a boolean: the target refuses focus while that is true.
  explicit FocusTargetModifierElement(std::function<ZXObservableObject()> deactivation);
  explicit FocusTargetModifierElement(std::shared_ptr<FocusTargetNode> node);
  ~FocusTargetModifierElement() override;

  MeasureResult Measure(Measurable* measurable, const Constraints& constraints) override;
  double MeasureNegotiation(Measurable* measurable, NegotiationMode mode, double size) override;
  void OnModifierLocalsUpdated(ModifierLocalScope& scope) override;
  // Null until the node is made.
  std::shared_ptr<FocusTargetNode> Provide() override;

 private:
  FocusTargetModifierElement();

  void AdoptNode(std::shared_ptr<FocusTargetNode> node);
  void UpdateLayoutNode(ModifierLocalScope& scope);
  void UpdateVisible();

  bool hidden_by_layout_ = true;
  bool zero_size_ = true;
  framework::MutableObservable hidden_{Variant(false)};
};

}  // namespace zxui
