#pragma once

#include <cstdint>
#include <memory>

#include "framework/zxui/foundation/reactive/zx_context_object.h"

namespace zxui {

class LayoutNode;
class ModifierTreeNode;
class NativeViewRoot;
class SemanticsNode;
struct MergedSemanticsNode;
struct SemanticsOwnerContext;

// Keeps the accessibility tree of one view tree. It costs nothing until the tree is first read;
// from then on it notes what changed, tells the native root once for a burst of changes, and
// brings only those parts up to date at the next read.
class SemanticsOwner : public ZXContextObject {
 public:
  // A later value covers an earlier one.
  enum class ChangeType { kProperties = 1, kSubtree = 2 };

  explicit SemanticsOwner(NativeViewRoot* root);
  ~SemanticsOwner() override;

  void SetRootNode(std::shared_ptr<SemanticsNode> node);
  // Null without a root node.
  std::shared_ptr<MergedSemanticsNode> GetMergedRoot();

  // The children of `node` were added, removed or moved.
  void OnSemanticsStructureChanged(LayoutNode* node);
  // The value of the semantics node `node` changed.
  void OnSemanticsPropertyChanged(std::shared_ptr<ModifierTreeNode> node);

 private:
  SemanticsOwnerContext& context() const;
  void MarkChanged(int64_t id, ChangeType type);
  void NotifySemanticsChange();
};

}  // namespace zxui
