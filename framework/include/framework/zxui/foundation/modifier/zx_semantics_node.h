#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/foundation/modifier/zx_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_modifier_tree.h"
#include "framework/zxui/foundation/modifier/zx_semantics_properties.h"
#include "framework/zxui/foundation/reactive/zx_observable_object.h"

namespace zxui {

// One accessibility property of a view, as a node of the modifier tree.
class SemanticsNode : public ModifierTreeNodeT<SemanticsNode> {
 public:
  // A node with an empty key only carries its id.
  explicit SemanticsNode(
      int32_t id, std::string_view key = {}, ZXObservableObject property = ZXObservableObject(),
      SemanticsPropertyMergePolicy merge_policy = SemanticsPropertyMergePolicy::kOverwrite);
  ~SemanticsNode() override;

  // A process-wide unique id, counting from 1.
  static int32_t GenerateId();
  // The outermost semantics node of `chain`, or empty.
  static std::shared_ptr<SemanticsNode> FirstOf(const ModifierTreeNodeChain& chain);

  int32_t id() const { return id_; }
  const std::string& key() const { return key_.str(); }
  ZXObservableObject& property() { return property_; }
  const ZXObservableObject& property() const { return property_; }
  SemanticsPropertyMergePolicy merge_policy() const { return merge_policy_; }

  // The id under which the view is merged: that of its innermost semantics node.
  int32_t MergedId() const;

  // An unlinked copy with a new handle on the same property.
  std::shared_ptr<SemanticsNode> Clone() const;

 private:
  int32_t id_;
  SemanticsPropertyMergePolicy merge_policy_;
  ModifierElementName key_;  // one of a few keys, each shared by many nodes
  ZXObservableObject property_;
};

// A snapshot of the semantics of one view, with the defaults filled in. It must be built again
// after the view tree has changed.
struct MergedSemanticsNode {
  using Visitor = std::function<void(MergedSemanticsNode&)>;

  // Merges `node` and the semantics nodes inside it on the same view; empty for an empty `node`.
  // With `recursive`, the nearest descendants that have semantics become the children. `visitor`
  // sees every merged node, after its children.
  static std::shared_ptr<MergedSemanticsNode> From(const std::shared_ptr<SemanticsNode>& node,
                                                   bool recursive, const Visitor& visitor = {});

  // Changes a record's copy of a node's properties, and leaves the snapshot as it is.
  using PropertiesAdjuster = std::function<void(const MergedSemanticsNode&, Variant& properties)>;

  // A map of "id", "bounds", "properties" and "children", with the properties as `adjust` leaves
  // them.
  Variant ToVariant(const PropertiesAdjuster& adjust = {}) const;

  int64_t id = 0;
  LayoutNode* layout_node = nullptr;
  Rect bounds;  // In the root.
  std::weak_ptr<SemanticsNode> source;
  std::vector<std::shared_ptr<MergedSemanticsNode>> children;
  Variant properties;
};

}  // namespace zxui
