// What a focus target answers about itself and the tree around it.

#include <utility>

#include "framework/zxui/foundation/focus/focus_target_node.h"
#include "framework/zxui/foundation/focus/zx_beyond_bounds_layout.h"
#include "framework/zxui/foundation/focus/zx_focus_target_modifier_element.h"
#include "framework/zxui/foundation/focus/zx_key_input_modifier_element.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "zxui/foundation/focus/focus_properties_node.h"
#include "zxui/foundation/focus/focus_requester_impl.h"
#include "zxui/foundation/focus/focus_traversal.h"

namespace zxui {
namespace {

void AppendChildren(const FocusTargetNode& parent, FocusTargetList& out) {
  for (FocusTargetNode* child = parent.first_child(); child; child = child->next_sibling()) {
    out.push_back(child->shared_from_this());
  }
}

BeyondBoundsLayout::Direction ToLayoutDirection(FocusDirection direction) {
  using Layout = BeyondBoundsLayout::Direction;
  switch (direction) {
    case FocusDirection::Up:
      return Layout::kAbove;
    case FocusDirection::Down:
      return Layout::kBelow;
    case FocusDirection::Left:
      return Layout::kLeft;
    case FocusDirection::Right:
      return Layout::kRight;
    case FocusDirection::Previous:
      return Layout::kBefore;
    case FocusDirection::Next:
      return Layout::kAfter;
    default:
      return Layout::kNone;
  }
}

// The corner of `bounds` from which a search in `direction` sweeps over the inside.
Offset EntryCorner(const Rect& bounds, FocusDirection direction) {
  switch (direction) {
    case FocusDirection::Right:
    case FocusDirection::Down:
      return bounds.TopLeft();
    case FocusDirection::Left:
      return {bounds.right, bounds.top};
    case FocusDirection::Up:
      return {bounds.left, bounds.bottom};
    default:
      KLOG(kError) << "InvalidFocusDirection :" << direction;
      return {};
  }
}

}  // namespace

const ModifierLocal<BeyondBoundsLayout> beyond_bounds_layout_key;

bool FocusTargetNode::IsDeactivated() const {
  return deactivation_ && deactivation_.Value().AsBoolean();
}

bool FocusTargetNode::IsRoot() const { return false; }

FocusProperties FocusTargetNode::FetchFocusProperties() const {
  const auto node = properties_node_.lock();
  return node ? node->GetProperties() : FocusProperties::DefaultFocusProperties;
}

bool FocusTargetNode::IsHidden() const {
  return !layout_node_ || !hidden_ || hidden_.Value().AsBoolean() ||
         layout_node_->IsHiddenAggregated() || Bounds().isEmpty();
}

bool FocusTargetNode::IsFocusable() const {
  return FetchFocusProperties().CanFocus() && !IsHidden();
}

bool FocusTargetNode::SkipTraversal() const { return FetchFocusProperties().SkipTraversal(); }

Rect FocusTargetNode::Bounds() const {
  return layout_node_ ? layout_node_->GetBoundsInRoot() : Rect();
}

Variant FocusTargetNode::GetInspectorInfo() const {
  return VariantMap{{"can_focus", FetchFocusProperties().CanFocus()},
                    {"focus_state", ToString(state_.value())},
                    {"hidden", IsHidden()}};
}

std::shared_ptr<FocusTargetNode> FocusTargetNode::FindActiveFocusNode() {
  if (state_.IsFocused()) return shared_from_this();
  if (!state_.HasFocus() && !IsDeactivated()) return nullptr;
  for (FocusTargetNode* child = first_child(); child; child = child->next_sibling()) {
    if (auto active = child->FindActiveFocusNode()) return active;
  }
  return nullptr;
}

std::shared_ptr<FocusTargetNode> FocusTargetNode::ActiveChild(bool skip_deactivated) const {
  for (FocusTargetNode* child = first_child(); child; child = child->next_sibling()) {
    const bool deactivated = child->IsDeactivated();
    if (child->state_.HasFocus() && !(deactivated && skip_deactivated)) {
      return child->shared_from_this();
    }
    if (!deactivated) continue;
    if (auto active = child->ActiveChild(skip_deactivated)) return active;
  }
  return nullptr;
}

void FocusTargetNode::CollectFocusableChildren(FocusTargetList& out, bool skip_deactivated) const {
  FocusTargetList queue;
  AppendChildren(*this, queue);
  for (size_t i = 0; i < queue.size(); ++i) {
    const auto target = queue[i];
    if (!skip_deactivated || !target->IsDeactivated()) {
      if (target->IsFocusable()) {
        out.push_back(target);
        continue;
      }
      const auto entry = target->FetchFocusProperties().Enter(FocusDirection::Enter);
      if (entry != FocusRequester::Default() && entry != FocusRequester::Cancel()) {
        static_cast<FocusRequesterImpl&>(*entry).CollectFocusTargets(out);
      }
    }
    AppendChildren(*target, queue);
  }
}

bool FocusTargetNode::FindChildCorrespondingToFocusEnter(FocusDirection direction,
                                                         const FocusTargetVisitor& on_found) const {
  FocusTargetList children;
  CollectFocusableChildren(children);
  if (children.size() <= 1) return !children.empty() && on_found(children.front());

  if (direction == FocusDirection::Enter) direction = FocusDirection::Right;
  const Rect start = Rect::FromOffsetAndSize(EntryCorner(Bounds(), direction), ZXPSize::Zero());
  const auto best = FindBestCandidate(start, direction, children);
  return best && on_found(best);
}

bool FocusTargetNode::VisitAncestors(const FocusTargetVisitor& visitor) const {
  for (auto ancestor = EffectiveParent(); ancestor; ancestor = ancestor->EffectiveParent()) {
    if (visitor(ancestor)) return true;
  }
  return false;
}

std::shared_ptr<FocusTargetNode> FocusTargetNode::FindNonDeactivatedParent() const {
  std::shared_ptr<FocusTargetNode> found;
  VisitAncestors([&](const auto& ancestor) {
    if (ancestor->IsFocusable()) found = ancestor;
    return found != nullptr;
  });
  return found;
}

KeyInputEventNode* FocusTargetNode::KeyInputNodeBelow() const {
  KeyInputEventNode* innermost = nullptr;
  bool passed_self = false;
  for (auto* link = layout_node_ ? layout_node_->provider_head() : nullptr; link;
       link = link->next()) {
    if (link->IsProviderOfKey(&FocusTargetModifierElement::focus_node_key)) {
      if (passed_self) break;
      passed_self = link->IsProviderOfValue(this);
    } else if (link->IsProviderOfKey(&KeyInputEventModifierElement::key_input_event_node)) {
      innermost = link->Get(KeyInputEventModifierElement::key_input_event_node).get();
    }
  }
  return innermost;
}

KeyInputEventNode* FocusTargetNode::KeyInputNodeAbove() const {
  auto* link = layout_node_ ? layout_node_->provider_head() : nullptr;
  while (link && !link->IsProviderOfValue(this)) link = link->next();
  return link ? link->Get(KeyInputEventModifierElement::key_input_event_node).get() : nullptr;
}

void FocusTargetNode::SearchBeyondBounds(FocusDirection direction,
                                         std::function<bool(bool)> block) {
  if (const auto layout = beyond_bounds_layout_) {
    layout->Layout(ToLayoutDirection(direction), std::move(block));
  }
}

}  // namespace zxui
