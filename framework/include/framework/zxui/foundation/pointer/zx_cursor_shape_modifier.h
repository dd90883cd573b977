#pragma once

#include <memory>
#include <vector>

#include "framework/zxui/foundation/graphics/image/zx_cursor.h"
#include "framework/zxui/foundation/modifier/zx_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_modifier_tree.h"
#include "framework/zxui/foundation/pointer/zx_cursor_shape_manager.h"
#include "framework/zxui/foundation/pointer/zx_pointer_event.h"
#include "framework/zxui/foundation/reactive/zx_value.h"

namespace zxui {

// One declaration of a cursor. The innermost hovered declaration shows; when it is left, the cursor
// passes to the nearest hovered one around it, or back to the default.
class CursorShapeModifierNode final : public ModifierTreeNodeT<CursorShapeModifierNode> {
 public:
  static constexpr Type kType = kCursorShape;

  CursorShapeModifierNode();
  ~CursorShapeModifierNode() override;

  // A new value of `cursor` shows at once while this declaration does.
  void Init(ZXValue<Cursor> cursor);

  // Give it every pointer event of the view.
  void OnPointerInput(PointerEvent& event, PointerEventPass pass, const ZXPSize& size);
  void OnEnter();
  void OnExit();

 private:
  bool HasHoveredDescendant();
  bool DisplaySelfCursorShapeIfNeeded(const Cursor& cursor);
  void DisplayAncestorCursorShapeIfNeeded();
  int64_t SetCursorShape(const Cursor& cursor);
  void ResetToDefaultIfNeeded();

  std::weak_ptr<CursorShapeManager> manager_;
  // Nearest first, as of the last enter: a view that is removed is cut off before its hover ends.
  std::vector<std::weak_ptr<CursorShapeModifierNode>> ancestors_;
  ZXObservableObject cursor_;
  bool hovered_ = false;
  int64_t owned_id_ = CursorShapeManager::kNoOwner;
};

// Declares the cursor to show over a view. It sees no events by itself: follow it with a
// pointer-input element whose handler holds GetNode() and forwards to that.
class CursorHoverShapeModifierElement final : public ModifierElement,
                                              public ModifierTreeNodeElement {
 public:
  explicit CursorHoverShapeModifierElement(ZXValue<Cursor> cursor);
  // Hands the cursor on as if the pointer had left.
  ~CursorHoverShapeModifierElement() override;

  const std::shared_ptr<CursorShapeModifierNode>& GetNode() const;
  std::shared_ptr<ModifierTreeNode> GetModifierTreeNode() override;

  void OnPointerInput(PointerEvent& event, PointerEventPass pass, const ZXPSize& size);
};

}  // namespace zxui
