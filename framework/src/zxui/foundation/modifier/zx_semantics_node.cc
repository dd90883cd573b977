#include "framework/zxui/foundation/modifier/zx_semantics_node.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "framework/zxui/foundation/focus/focus_target_node.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"

namespace zxui {
namespace {

void MergeProperty(const SemanticsNode& node, VariantMap& properties) {
  const bool keeps_first = node.merge_policy() == SemanticsPropertyMergePolicy::kKeepFirst;
  if (keeps_first && properties.Find(node.key())) return;
  if (const Variant& value = node.property().Value(); !value.IsNull()) {
    properties[node.key()] = value;
  }
}

void FillInDefaults(VariantMap& properties) {
  namespace key = semantics_key;
  static const VariantMap kDefaults{
      {key::kTagName, ""},       {key::kRole, SemanticsRole::kNone},
      {key::kScrollable, false}, {key::kClickable, false},
      {key::kCheckable, false},  {key::kChecked, false},
      {key::kVisible, true},     {key::kEnabled, true},
      {key::kFocused, false},
  };
  for (const auto& [name, value] : kDefaults) {
    if (!properties.Find(name)) properties[name] = value;
  }
}

// Whether the keys, or a screen reader, can give the view the focus now. A group, which passes
// the focus on to its controls, cannot take it itself.
bool CanTakeFocus(const LayoutNode& node) {
  const auto targets = node.GetFocusTargets();
  return std::ranges::any_of(targets, [](const auto& target) {
    return target && !target->IsDeactivated() && target->IsFocusable();
  });
}

// Whether some of `bounds` is left by every view around `node` that clips its content.
bool IsInView(const LayoutNode& node, const Rect& bounds) {
  for (const LayoutNode* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
    if (!ancestor->clip()) continue;
    const Rect shared = ancestor->GetBoundsInRoot().Intersect(bounds);
    if (shared.Width() <= 0 || shared.Height() <= 0) return false;
  }
  return true;
}

// Views without semantics are transparent: their descendants take their place. Hidden views, such
// as the items that a lazy list keeps for reuse, show nothing, so they say nothing either.
void CollectChildren(const LayoutNode& parent, const MergedSemanticsNode::Visitor& visitor,
                     std::vector<std::shared_ptr<MergedSemanticsNode>>& children) {
  for (const LayoutNode* child : parent.children()) {
    if (child->IsHidden()) continue;
    if (const auto node = SemanticsNode::FirstOf(*child->modifier_tree())) {
      children.push_back(MergedSemanticsNode::From(node, true, visitor));
    } else {
      CollectChildren(*child, visitor, children);
    }
  }
}

}  // namespace

SemanticsNode::SemanticsNode(int32_t id, std::string_view key, ZXObservableObject property,
                             SemanticsPropertyMergePolicy merge_policy)
    : ModifierTreeNodeT(kSemantics),
      id_(id),
      merge_policy_(merge_policy),
      key_(key),
      property_(std::move(property)) {}

SemanticsNode::~SemanticsNode() = default;

int32_t SemanticsNode::GenerateId() {
  static std::atomic<int32_t> next_id = 1;
  return next_id++;
}

std::shared_ptr<SemanticsNode> SemanticsNode::FirstOf(const ModifierTreeNodeChain& chain) {
  return std::static_pointer_cast<SemanticsNode>(chain.FirstOf(kSemantics));
}

int32_t SemanticsNode::MergedId() const {
  const auto inner = FindChild();
  return inner ? inner->MergedId() : id_;
}

std::shared_ptr<SemanticsNode> SemanticsNode::Clone() const {
  return std::make_shared<SemanticsNode>(id_, key_.str(), property_.Clone(), merge_policy_);
}

std::shared_ptr<MergedSemanticsNode> MergedSemanticsNode::From(
    const std::shared_ptr<SemanticsNode>& node, bool recursive, const Visitor& visitor) {
  if (!node) return nullptr;
  auto merged = std::make_shared<MergedSemanticsNode>();
  merged->id = node->MergedId();
  merged->layout_node = node->layout_node();
  merged->source = node;
  if (merged->layout_node) merged->bounds = merged->layout_node->GetBoundsInRoot();

  VariantMap properties;
  for (auto current = node; current; current = current->FindChild()) {
    if (current->key() == semantics_key::kBounds) {
      merged->bounds = Rect::From(current->property().Value());
    } else if (!current->key().empty()) {
      MergeProperty(*current, properties);
    }
  }
  FillInDefaults(properties);
  if (merged->layout_node && CanTakeFocus(*merged->layout_node)) {
    properties[semantics_key::kFocusable] = true;
  }
  if (merged->layout_node && !IsInView(*merged->layout_node, merged->bounds)) {
    properties[semantics_key::kShowing] = false;
  }
  merged->properties = std::move(properties);

  if (recursive && merged->layout_node) {
    CollectChildren(*merged->layout_node, visitor, merged->children);
  }
  if (visitor) visitor(*merged);
  return merged;
}

Variant MergedSemanticsNode::ToVariant(const PropertiesAdjuster& adjust) const {
  VariantArray child_records;
  for (const auto& child : children) {
    if (child) child_records.push_back(child->ToVariant(adjust));
  }
  Variant record_properties = properties;
  if (adjust) adjust(*this, record_properties);
  return VariantMap{{"id", id},
                    {"bounds", bounds.ToVariant()},
                    {"properties", std::move(record_properties)},
                    {"children", std::move(child_records)}};
}

}  // namespace zxui
