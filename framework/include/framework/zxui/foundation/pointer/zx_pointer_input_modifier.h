#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/zxui/foundation/modifier/zx_layout_aware_element.h"
#include "framework/zxui/foundation/modifier/zx_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_modifier_tree.h"
#include "framework/zxui/foundation/pointer/zx_pointer_input_filter.h"

namespace zxui {

class PointerInputNode;

// What hit testing finds and the hit path calls: one filter at its place in the modifier tree.
class PointerInputModifierNode final : public ModifierTreeNodeT<PointerInputModifierNode> {
 public:
  static constexpr Type kType = kPointerInput;

  // `name` shows in the trace of hit paths. A null filter stands for one that does nothing.
  PointerInputModifierNode(std::string name, std::shared_ptr<PointerInputFilter> filter);
  ~PointerInputModifierNode() override;

  const std::string& name() const;
  PointerInputFilter::Options options() const;
  // Zero until the node is first placed.
  ZXPSize GetSize() const;

  void OnHit(uint64_t pointer_id);
  void OnPointerInput(PointerEvent& event, PointerEventPass pass);

  // ModifierTreeNode:
  bool IsEnabled() const override;
  void SetLayoutCoordinates(const std::shared_ptr<LayoutCoordinates>& coordinates) override;

 private:
  friend class PointerInputNode;

  const std::shared_ptr<PointerInputFilter> filter_;
  // This node's entries in the hit path. The chain's unmount listener owns the list.
  std::weak_ptr<std::vector<std::weak_ptr<PointerInputNode>>> hit_path_nodes_;
};

// The context of a pointer-input element. A clone shares the node.
class PointerInputModifierElementContext : public ModifierElementContext {
 public:
  ModifierElementContext* Clone() const override;

  std::shared_ptr<PointerInputModifierNode> node;
};

// Makes a view receive pointer events, within the bounds that it has at this place in its chain.
class PointerInputModifierElement : public ModifierElement,
                                    public LayoutAwareModifierElement,
                                    public ModifierTreeNodeElement {
 public:
  // `name` is that of the node.
  PointerInputModifierElement(std::string name, std::shared_ptr<PointerInputFilter> filter);
  PointerInputModifierElement(std::string name, PointerInputHandler handler);
  ~PointerInputModifierElement() override;

  void OnPlaced(const std::shared_ptr<LayoutCoordinates>& coordinates) override;
  std::shared_ptr<ModifierTreeNode> GetModifierTreeNode() override;

 protected:
  // For an element that makes its own node: it either brings the node in `context` or calls
  // SetFilter() in its constructor.
  PointerInputModifierElement(uint64_t flags, std::string key, ZXObservableObject&& value,
                              PointerInputModifierElementContext* context = nullptr);

  void SetFilter(std::string name, std::shared_ptr<PointerInputFilter> filter);
};

}  // namespace zxui
