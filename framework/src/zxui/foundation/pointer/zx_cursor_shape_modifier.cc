#include "framework/zxui/foundation/pointer/zx_cursor_shape_modifier.h"

#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/view/zx_native_view_root.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/foundation/view/zx_view.h"

namespace zxui {
namespace {

// A clone has a node of its own.
struct CursorHoverShapeModifierElementContext final : ModifierElementContext {
  ModifierElementContext* Clone() const override {
    return CloneAs<CursorHoverShapeModifierElementContext>();
  }

  const std::shared_ptr<CursorShapeModifierNode> node = std::make_shared<CursorShapeModifierNode>();
};

}  // namespace

int64_t CursorShapeManager::Set(Cursor cursor) {
  static int64_t last_owner = kNoOwner;
  root_->SetCursorShape(std::move(cursor));
  return owner_ = ++last_owner;
}

void CursorShapeManager::ResetToDefault() {
  root_->SetCursorShape(Cursor());
  owner_ = kNoOwner;
}

CursorShapeModifierNode::CursorShapeModifierNode() : ModifierTreeNodeT(kType) {}

CursorShapeModifierNode::~CursorShapeModifierNode() = default;

void CursorShapeModifierNode::Init(ZXValue<Cursor> cursor) {
  cursor_ = std::move(cursor);
  // Most cursors are constants, which never change and need no node to be watched.
  if (cursor_.IsStateless()) return;
  cursor_.AsObserver([this](const Variant& value) {
    if (hovered_) DisplaySelfCursorShapeIfNeeded(Cursor::From(value));
  });
}

void CursorShapeModifierNode::OnPointerInput(PointerEvent& event, PointerEventPass pass,
                                             const ZXPSize& /*size*/) {
  if (event.BeginsHover(pass)) OnEnter();
  if (event.EndsHover(pass)) OnExit();
}

void CursorShapeModifierNode::OnEnter() {
  if (std::exchange(hovered_, true)) return;
  ancestors_.clear();
  TraverseAncestors([this](const auto& ancestor) {
    ancestors_.push_back(ancestor);
    return true;
  });
  DisplaySelfCursorShapeIfNeeded(Cursor::From(cursor_.Value()));
}

void CursorShapeModifierNode::OnExit() {
  if (std::exchange(hovered_, false)) DisplayAncestorCursorShapeIfNeeded();
}

bool CursorShapeModifierNode::HasHoveredDescendant() {
  bool found = false;
  TraverseDescendants([&](const auto& descendant) {
    found = descendant->hovered_;
    return found ? TraverseResult::kStop : TraverseResult::kContinue;
  });
  return found;
}

bool CursorShapeModifierNode::DisplaySelfCursorShapeIfNeeded(const Cursor& cursor) {
  if (HasHoveredDescendant()) {
    KLOG(kTrace) << "try to set shape to " << cursor.ToString() << " but descendants hovered";
    return false;
  }
  SetCursorShape(cursor);
  return true;
}

void CursorShapeModifierNode::DisplayAncestorCursorShapeIfNeeded() {
  for (const auto& entry : ancestors_) {
    const auto ancestor = entry.lock();
    if (!ancestor || !ancestor->hovered_) continue;
    const Cursor cursor = Cursor::From(ancestor->cursor_.Value());
    KLOG(kTrace) << "set ancestor cursor shape: " << cursor.ToString();
    ancestor->SetCursorShape(cursor);
    return;
  }
  ResetToDefaultIfNeeded();
}

int64_t CursorShapeModifierNode::SetCursorShape(const Cursor& cursor) {
  // Asked anew each time, as the view may have moved to another tree.
  if (const Owner* owner = IsMounted() ? layout_node()->GetOwner() : nullptr) {
    manager_ = owner->GetCursorShapeManager();
  } else if (manager_.expired()) {
    KLOG(kError) << "null owner";
  }
  const auto manager = manager_.lock();
  if (!manager) {
    KLOG(kWarning) << "null cursor shape manager: shape = " << cursor.ToString();
    return -1;
  }
  owned_id_ = manager->Set(cursor);
  KLOG(kTrace) << "set cursor shape = " << cursor.ToString() << ", owner = " << owned_id_;
  return owned_id_;
}

void CursorShapeModifierNode::ResetToDefaultIfNeeded() {
  if (owned_id_ == CursorShapeManager::kNoOwner) {
    KLOG(kWarning) << "no owned cursor shape";
    return;
  }
  const auto manager = manager_.lock();
  if (!manager) {
    KLOG(kWarning) << "null cursor shape manager";
    return;
  }
  const int64_t owner = manager->GetCursorShapeOwner();
  if (owner == owned_id_) {
    KLOG(kTrace) << "reset to default: owner = " << owner;
    manager->ResetToDefault();
  } else {
    KLOG(kTrace) << "cursor shape owner is not self: owner = " << owner << ", self = " << owned_id_;
  }
  owned_id_ = CursorShapeManager::kNoOwner;
}

CursorHoverShapeModifierElement::CursorHoverShapeModifierElement(ZXValue<Cursor> cursor)
    : ModifierElement(kPlainElement, kModifierTreeNode, "cursor_hover_shape",
                      new CursorHoverShapeModifierElementContext) {
  // The node finds its view once it is attached, so the cursor works all the same; but a shape
  // belongs to the view that is being built.
  if (!Scope<View>::Current()) KLOG(kError) << "null view";
  GetNode()->Init(std::move(cursor));
}

CursorHoverShapeModifierElement::~CursorHoverShapeModifierElement() { GetNode()->OnExit(); }

const std::shared_ptr<CursorShapeModifierNode>& CursorHoverShapeModifierElement::GetNode() const {
  return element_context<CursorHoverShapeModifierElementContext>()->node;
}

std::shared_ptr<ModifierTreeNode> CursorHoverShapeModifierElement::GetModifierTreeNode() {
  return GetNode();
}

void CursorHoverShapeModifierElement::OnPointerInput(PointerEvent& event, PointerEventPass pass,
                                                     const ZXPSize& size) {
  GetNode()->OnPointerInput(event, pass, size);
}

}  // namespace zxui
