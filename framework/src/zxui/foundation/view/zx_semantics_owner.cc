#include "framework/zxui/foundation/view/zx_semantics_owner.h"

#include <unordered_map>
#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/modifier/zx_semantics_node.h"
#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/foundation/view/zx_native_view_root.h"

namespace zxui {
namespace {

constexpr uint64_t kNotificationDelayMs = 100;

using ChangeType = SemanticsOwner::ChangeType;
using Changes = std::unordered_map<int64_t, ChangeType>;
using MergedNode = std::shared_ptr<MergedSemanticsNode>;

void RefreshChildNodes(MergedSemanticsNode& node, const Changes& changes);

// `node` as it is after the changes; null when its semantics node is gone.
MergedNode Refreshed(MergedNode node, const Changes& changes) {
  if (const auto change = changes.find(node->id); change != changes.end()) {
    const bool with_subtree = change->second == ChangeType::kSubtree;
    MergedNode rebuilt = MergedSemanticsNode::From(node->source.lock(), with_subtree);
    if (!rebuilt || with_subtree) return rebuilt;
    rebuilt->children = node->children;
    node = std::move(rebuilt);
  }
  RefreshChildNodes(*node, changes);
  return node;
}

void RefreshChildNodes(MergedSemanticsNode& node, const Changes& changes) {
  for (MergedNode& child : node.children) {
    if (child) child = Refreshed(child, changes);
  }
  std::erase(node.children, nullptr);
}

std::shared_ptr<SemanticsNode> SemanticsNodeOf(const LayoutNode& node) {
  return SemanticsNode::FirstOf(*node.modifier_tree());
}

}  // namespace

struct SemanticsOwnerContext : ZXContext {
  NativeViewRoot* native_root = nullptr;
  std::shared_ptr<SemanticsNode> root_node;
  MergedNode merged_root;  // null until the first read
  bool needs_full_refresh = true;
  Changes changes;
  PendingTask notification;
};

SemanticsOwner::SemanticsOwner(NativeViewRoot* root) : ZXContextObject(new SemanticsOwnerContext) {
  context().native_root = root;
}

SemanticsOwner::~SemanticsOwner() = default;

SemanticsOwnerContext& SemanticsOwner::context() const {
  return *GetContext<SemanticsOwnerContext>();
}

void SemanticsOwner::SetRootNode(std::shared_ptr<SemanticsNode> node) {
  context().root_node = std::move(node);
  context().needs_full_refresh = true;
}

std::shared_ptr<MergedSemanticsNode> SemanticsOwner::GetMergedRoot() {
  SemanticsOwnerContext& state = context();
  const Changes changes = std::exchange(state.changes, {});
  if (std::exchange(state.needs_full_refresh, false) || !state.merged_root) {
    state.merged_root = MergedSemanticsNode::From(state.root_node, true);
  } else if (!changes.empty()) {
    state.merged_root = Refreshed(state.merged_root, changes);
  }
  return state.merged_root;
}

void SemanticsOwner::OnSemanticsStructureChanged(LayoutNode* node) {
  SemanticsOwnerContext& state = context();
  if (!state.merged_root) return;
  if (state.root_node && node == state.root_node->layout_node()) {
    if (!std::exchange(state.needs_full_refresh, true)) NotifySemanticsChange();
    return;
  }
  for (; node; node = node->parent()) {
    if (const auto semantics = SemanticsNodeOf(*node)) {
      return MarkChanged(semantics->MergedId(), ChangeType::kSubtree);
    }
  }
}

void SemanticsOwner::OnSemanticsPropertyChanged(std::shared_ptr<ModifierTreeNode> node) {
  if (!context().merged_root || !node || !node->layout_node()) return;
  if (const auto semantics = SemanticsNodeOf(*node->layout_node())) {
    MarkChanged(semantics->MergedId(), ChangeType::kProperties);
  }
}

void SemanticsOwner::MarkChanged(int64_t id, ChangeType type) {
  Changes& changes = context().changes;
  const bool first_change = changes.empty();
  const auto [entry, added] = changes.emplace(id, type);
  if (!added && entry->second < type) entry->second = type;
  if (first_change) NotifySemanticsChange();
}

void SemanticsOwner::NotifySemanticsChange() {
  SemanticsOwnerContext& state = context();
  if (!state.native_root || state.notification.IsPending()) return;
  const auto notify = [&state] {
    KLOG(kTrace) << "context:" << &state << ",NativeViewRoot:" << state.native_root;
    state.native_root->OnSemanticsChange();
  };
  state.notification.Post(notify, kNotificationDelayMs);
}

}  // namespace zxui
