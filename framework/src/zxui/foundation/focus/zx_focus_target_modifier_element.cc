/*
 * Ties a FocusTargetNode to the view it belongs to. The node is given at construction or made at
 * the first update of the modifier locals, which then links it to its parent target, the layout
 * node and the enclosing properties, event and requester nodes. Layout state and measured size
 * each set one flag, and the target is hidden while either is set. The node can outlive the
 * element, which therefore unlinks it from the view on destruction.
 */
#include "framework/zxui/foundation/focus/zx_focus_target_modifier_element.h"

#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/focus/zx_beyond_bounds_layout.h"
#include "framework/zxui/foundation/focus/zx_focus_event_modifier_element.h"
#include "framework/zxui/foundation/focus/zx_focus_properties_modifier_element.h"
#include "framework/zxui/foundation/focus/zx_focus_requester_modifier_element.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "zxui/foundation/layout/zx_layout_node_weak_ref.h"

namespace zxui {
namespace {

struct FocusTargetModifierElementContext final : LayoutModifierElementContext {
  ModifierElementContext* Clone() const override {
    KLOG(kError) << "Cannot clone FocusTargetModifier";
    return nullptr;
  }

  // Null until the first update of the locals unless a node was handed in.
  std::shared_ptr<FocusTargetNode> node;
  // Called once, when the node is made; if empty, the node gets a plain false instead.
  std::function<ZXObservableObject()> deactivation;
};

using Context = FocusTargetModifierElementContext;

}  // namespace

const ModifierLocal<FocusTargetNode> FocusTargetModifierElement::focus_node_key;

FocusTargetModifierElement::FocusTargetModifierElement()
    : LayoutModifierElement(kModifierLocalProvider | kModifierLocalConsumer, kName, Variant(),
                            new Context),
      SimpleModifierLocalProvider(&focus_node_key) {}

FocusTargetModifierElement::FocusTargetModifierElement(
    std::function<ZXObservableObject()> deactivation)
    : FocusTargetModifierElement() {
  element_context<Context>()->deactivation = std::move(deactivation);
}

FocusTargetModifierElement::FocusTargetModifierElement(std::shared_ptr<FocusTargetNode> node)
    : FocusTargetModifierElement() {
  // A null node is accepted and leaves the element to make its own later.
  if (node) AdoptNode(std::move(node));
}

FocusTargetModifierElement::~FocusTargetModifierElement() {
  // A running search, or whoever made the node, may hold it beyond the life of the view.
  if (const auto& node = element_context<Context>()->node) node->SetLayoutNode(nullptr);
}

MeasureResult FocusTargetModifierElement::Measure(Measurable* measurable,
                                                  const Constraints& constraints) {
  Placeable content = measurable->Measure(constraints);
  const double width = content.GetWidth();
  const double height = content.GetHeight();
  // One empty side is enough: content of 200 by 0 hides the target.
  zero_size_ = width == 0 || height == 0;
  UpdateVisible();
  return Layout(width, height, std::move(content), Offset::Zero());
}

// Not through Measure(): the size of a trial must not hide the target.
double FocusTargetModifierElement::MeasureNegotiation(Measurable* measurable, NegotiationMode mode,
                                                      double size) {
  return measurable->MeasureNegotiation(mode, size);
}

void FocusTargetModifierElement::OnModifierLocalsUpdated(ModifierLocalScope& scope) {
  const Context& context = *element_context<Context>();
  if (!context.node) {
    AdoptNode(FocusTargetNode::Create(context.deactivation ? context.deactivation()
                                                           : ZXObservableObject(false)));
  }
  // A copy of the pointer, so that the node stays alive while the callbacks run, even if they free
  // the element and its context.
  const auto node = context.node;
  // First, so that a target that is leaving gives up focus while it is still linked. The focus
  // callbacks that this runs may free the view, and this element and the scope with it.
  const LayoutNode::WeakRef view(scope.GetLayoutNode());
  UpdateLayoutNode(scope);
  if (view.expired()) return;
  node->SetBeyondBoundsLayout(scope.Get(beyond_bounds_layout_key));
  // A root stays the top of its tree, whatever target the scope holds.
  if (!node->IsRoot()) node->Reparent(scope.Get(focus_node_key));
  node->SetLayoutNode(scope.GetLayoutNode());
  node->SetFocusPropertiesNode(
      scope.Get(FocusPropertiesModifierElement::focus_properties_node_key));
  node->SetFocusEventNode(scope.Get(FocusEventModifierElement::local_focus_event_node_key));
  node->SetFocusRequesterNode(
      scope.Get(FocusRequesterModifierElement::local_focus_requester_node_key));
}

std::shared_ptr<FocusTargetNode> FocusTargetModifierElement::Provide() {
  return element_context<Context>()->node;
}

void FocusTargetModifierElement::AdoptNode(std::shared_ptr<FocusTargetNode> node) {
  // The node gets only a weak view of the flag, which belongs to the element and may go before the
  // node does.
  node->SetHidden(hidden_.AsWeakObservable());
  element_context<Context>()->node = std::move(node);
}

void FocusTargetModifierElement::UpdateLayoutNode(ModifierLocalScope& scope) {
  const LayoutNode* layout_node = scope.GetLayoutNode();
  // A missing layout node counts as hidden, so a view that is being unmounted hides its target.
  hidden_by_layout_ = !layout_node || layout_node->IsHidden();
  UpdateVisible();
}

void FocusTargetModifierElement::UpdateVisible() {
  hidden_.SetIfNotEqual(hidden_by_layout_ || zero_size_);
}

}  // namespace zxui
