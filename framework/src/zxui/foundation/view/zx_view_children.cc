// The structure of the view tree.

#include <utility>
#include <vector>

#include "base/log.h"
#include "framework/utility/gui_thread.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/view/zx_concrete_view.h"
#include "framework/zxui/foundation/view/zx_view.h"
#include "framework/zxui/foundation/view/zx_view_context.h"
#include "zxui/foundation/view/zx_view_context_rarities.h"

namespace zxui {

View* View::GetParentView() const { return view_context().parent; }

const base::PointerList<View>& View::GetChildren() const { return view_context().children(); }

uint32_t View::GetChildrenCount() const { return static_cast<uint32_t>(GetChildren().size()); }

View* View::GetChildAt(uint32_t index) const {
  return index < GetChildrenCount() ? GetChildren()[index] : nullptr;
}

void View::Attach(View* parent, int index) {
  static constinit framework::GuiThreadGuard guard("View::Attach");
  if (!guard.Allows()) return;
  ViewContext& context = view_context();
  if (context.parent) {
    KLOG(kError) << "error:already has parent view, please check!";
    return;
  }
  if (context.state < ViewState::kCreated) KLOG(kError) << "please use ZXMake to create view";
  // A view on its way out, which a listener of its teardown may still reach, would be deleted
  // while its new parent keeps it among its children.
  if (context.state <= ViewState::kDestroying) return;
  context.parent = parent ? parent : Scope<View>::Current();
  if (context.parent) context.parent->OnChildInserted(this, true, index);
}

View* View::Detach(bool discard) {
  static constinit framework::GuiThreadGuard guard("View::Detach");
  if (!guard.Allows()) return nullptr;
  ViewContext& context = view_context();
  if (!context.parent) return this;
  const base::Lifetime::Scope alive(context.lifetime);
  const auto parent = context.parent->AsWeak();
  context.parent->view_context().Rarities().leaving.push_back(AsWeak());
  context.parent->OnChildRemoved(this, discard);
  if (parent) parent->view_context().rarities->leaving.pop_back();
  if (!alive) return nullptr;
  context.parent = nullptr;
  return this;
}

void View::MoveTo(int index) {
  static constinit framework::GuiThreadGuard guard("View::MoveTo");
  if (!guard.Allows()) return;
  if (View* parent = GetParentView()) {
    parent->OnChildMoved(this, index);
  } else {
    KLOG(kError) << "error:no parent view, please check!";
  }
}

void View::OnChildInserted(View* child, bool mount, int index) {
  ViewContext& context = view_context();
  base::PointerList<View>& children = context.EnsureChildren();
  if (index > std::ssize(children)) index = -1;
  children.Insert(child, index);
  CountNativeChildren(ConcreteView::GetDescendantNativeViewChildCount(child));
  context.layout_node->InsertChildNode(child->layout_node(), index);

  const base::Lifetime::Scope child_alive(child->view_context().lifetime);
  child->DispatchHiddenAggregated(HasViewTraits(ViewTraits::kHiddenAggregated), true);
  // A listener of the change may have taken the child out again, and it must not be mounted then.
  if (mount && child_alive && child->GetParentView() == this) child->Mount(this);
}

void View::OnChildRemoved(View* child, bool discard) {
  ViewContext& context = view_context();
  if (context.child_list && context.child_list->Remove(child)) {
    CountNativeChildren(-ConcreteView::GetDescendantNativeViewChildCount(child));
    context.layout_node->RemoveChildNode(child->layout_node(), discard);
  }
  child->Unmount(discard);
}

void View::OnChildMoved(View* child, int to) {
  auto& children = view_context().EnsureChildren();
  if (to == -1) to = static_cast<int>(children.size()) - 1;
  if (to < 0 || to >= std::ssize(children)) {
    KLOG(kError) << "error:invalid to index, please check!";
    return;
  }
  if (children[to] == child) return;
  const int from = children.IndexOf(child);
  if (from < 0) {
    KLOG(kError) << "child view is not on the tree, please check!";
    return;
  }
  children.Move(child, from, to);
  layout_node()->OnChildMoved(child->layout_node(), from, to);
}

void View::CountNativeChildren(int added) {
  if (added == 0) return;
  for (View* view = this; view; view = view->GetParentView()) {
    view->view_context().native_child_count += added;
    if (view->HasViewTraits(ViewTraits::kConcrete)) return;
  }
}

template <typename Remove>
bool View::RemoveEachChild(Remove remove) {
  // Removing one child can run client code that frees or moves others, or this view.
  std::vector<base::WeakRef<View>> children;
  children.reserve(GetChildrenCount());
  for (View* child : GetChildren()) children.push_back(child->AsWeak());
  const auto self = AsWeak();
  for (const auto& child : children) {
    if (child && child->GetParentView() == this) remove(child.get());
    if (!self) return false;
  }
  return true;
}

void View::RemoveAllChildren() {
  RemoveEachChild([](View* child) { Free(child, true); });
}

void View::DetachAndAsyncDestroyChild(View* child) {
  const auto self = AsWeak();
  DetachAndDispose(child);
  if (self) PostPendingDestroy({});
}

void View::DetachAndAsyncDestroyAllChildren() {
  if (GetChildren().empty()) return;
  if (RemoveEachChild([this](View* child) { DetachAndDispose(child); })) PostPendingDestroy({});
}

void View::DetachAndDispose(View* child) {
  if (!child) return;
  const auto leaving = child->AsWeak();
  view_context().Rarities().pending_destroy.push_back(leaving);
  child->Detach(true);
  if (leaving) child->Dispose();
}

void View::PostPendingDestroy(base::Location location) {
  Post([this] { DestroyPendingViews(true); }, 0, location);
}

void View::DestroyPendingViews(bool release_layers) {
  ViewContextRarities* rarities = view_context().rarities.get();
  if (!rarities) return;
  for (const auto& view : std::exchange(rarities->pending_destroy, {})) {
    Free(view.get(), release_layers);
  }
}

base::WeakRef<View> View::AsWeak() { return {this, view_context().lifetime}; }

}  // namespace zxui
