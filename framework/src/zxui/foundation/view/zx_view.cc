// Construction and the lifecycle of views.

#include "framework/zxui/foundation/view/zx_view.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "base/scoped.h"
#include "framework/utility/gui_thread.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer_operation.h"
#include "framework/zxui/foundation/graphics/render/zx_render_node.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/modifier/zx_modifier_element.h"
#include "framework/zxui/foundation/reactive/zx_event_emitter.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/foundation/view/zx_view_context.h"
#include "zxui/foundation/view/zx_view_context_rarities.h"
#include "zxui/foundation/view/zx_view_walk.h"

namespace zxui {
namespace {

LayoutNodeTraits MakeLayoutTrait(ViewTraits view) {
  LayoutNodeTraits traits(view.Check(ViewTraits::kContentable) ? LayoutNodeTraits::kContentable
                                                               : LayoutNodeTraits::kNotContentable);
  if (view.Check(ViewTraits::kRoot)) {
    traits.Set(LayoutNodeTraits::kRoot);
    traits.Set(LayoutNodeTraits::kRootNode);
  }
  return traits;
}

// The walk that the view being torn down may be in the middle of. The views that its teardown frees
// have been cut off from the tree above it by then, and the walk may be measuring them too.
base::WeakRef<Owner>& WalkOfTeardown() {
  static base::WeakRef<Owner> walk;
  return walk;
}

uint64_t PropertyFlagsOf(const ModifierElement& element) {
  return (element.HasFlag(ModifierElement::kPropertyAffectsMeasure) ? PropertyFlags::kRemeasure
                                                                    : 0) |
         (element.HasFlag(ModifierElement::kPropertyAffectsDraw) ? PropertyFlags::kRedraw : 0);
}

}  // namespace

ViewContext::ViewContext() = default;
ViewContext::~ViewContext() = default;

ViewContextRarities& ViewContext::Rarities() {
  if (!rarities) rarities = std::make_unique<ViewContextRarities>();
  return *rarities;
}

const base::PointerList<View>& ViewContext::children() const {
  static const base::PointerList<View> kNone;
  return child_list ? *child_list : kNone;
}

base::PointerList<View>& ViewContext::EnsureChildren() {
  if (!child_list) child_list = std::make_unique<base::PointerList<View>>();
  return *child_list;
}

Owner* ViewContext::LeftTraversalOf() const {
  return rarities ? rarities->left_traversal_of.get() : nullptr;
}

View::View(ViewContext* context, ViewTraits traits, ModifierObject&& modifier,
           ZXEnvironmentObject environment)
    : ZXContextObject(context) {
  context->traits = traits;
  context->environment = std::move(environment);
  ConstructFromParams(std::move(modifier));
}

View::~View() {
  if (view_context().state != ViewState::kReleased) {
    KLOG(kError) << "please call ZXFree to release view";
    PerformDestroy(false);
  }
  // A view built under this one after it had freed its children, by a callback that went on
  // building, goes with it rather than be left pointing at it.
  while (View* child = GetChildAt(0)) {
    Free(child, false);
    if (GetChildAt(0) == child) view_context().EnsureChildren().Remove(child);
  }
  // The object that holds an embedded context destroys it, after this base.
  if (view_context().embedded) static_cast<void>(MoveContext());
}

ViewContext& View::view_context() const { return *GetContext<ViewContext>(); }

void View::ConstructFromParams(ModifierObject&& modifier) {
  ViewContext& context = view_context();
  context.properties.Pause();
  const auto is_property = [](const ModifierElement* element) {
    return element->type() == ModifierElement::kPropertyElement;
  };
  std::string tag_name;
  // Most views are given no property, and then have nothing to take out of their chain.
  const bool has_properties = std::ranges::any_of(
      modifier.elements(), [&](const auto& element) { return is_property(element.get()); });
  if (has_properties) {
    for (const auto& element : modifier.ObtainElements(is_property)) {
      const std::string& name = element->name();
      if (name == "tag_name") {
        tag_name = element->property().ValueAsStr();
      } else if (name == "name" && (!context.rarities || context.rarities->class_name.empty())) {
        context.Rarities().class_name = element->property().ValueAsStr();
      } else {
        SetPropertyWithFlags(name.c_str(), element->ObtainProperty(), PropertyFlagsOf(*element));
      }
    }
  } else {
    // Taking properties out leaves the rest in a list of their own size; without any, a chain
    // reserved for more, as a text's is, gives back what it did not use.
    modifier.FitElements();
  }
  ConstructViewFromParams(std::move(tag_name), std::move(modifier));
}

void View::ConstructViewFromParams(std::string&& tag_name, ModifierObject&& modifier) {
  ViewContext& context = view_context();
  context.render_node.SetDrawer(this);
  context.layout_node =
      std::make_unique<LayoutNode>(std::move(tag_name), MakeLayoutTrait(context.traits),
                                   &context.render_node, this, std::move(modifier));
}

void View::PerformCreate() {
  // Made on another thread, the view stays out of every tree.
  static constinit framework::GuiThreadGuard guard("ZXMake");
  if (!guard.Allows()) return;
  ViewContext& context = view_context();
  if (context.state != ViewState::kConstructed) return;
  context.state = ViewState::kCreated;
  if (View* parent = Scope<View>::Current(); parent && !context.parent) {
    context.parent = parent;
    parent->OnChildInserted(this, false, -1);
  }
  context.environment.AttachEnvironmentOwner(this);

  const base::Lifetime::Scope alive(context.lifetime);
  context.base_called = false;
  OnCreate();
  if (!alive) return;
  if (!context.base_called) KLOG(kError) << "view override onCreate,but not call super::onCreate";
  Mount(context.parent);
}

void View::OnCreate() { view_context().base_called = true; }

void View::ConstructContent(const std::function<void()>& builder) {
  if (!HasViewTraits(ViewTraits::kContentable)) {
    KLOG(kError) << "error:current view is not contentable, please check!";
    return;
  }
  if (!builder) return;
  const base::Lifetime::Scope alive(view_context().lifetime);
  layout_node()->ConstructContent(true);
  {
    const Scope<View> scope(this);
    builder();
  }
  if (alive) layout_node()->ConstructContent(false);
}

void View::Mount(View* parent) {
  if (parent && parent->owner()) Mount(parent->owner());
}

void View::Mount(Owner* owner) {
  ViewContext& context = view_context();
  if (context.owner) {
    KLOG(kError) << "error:owner is already set, please check!";
    return;
  }
  if (context.state != ViewState::kCreated) {
    KLOG(kError) << "view has not created";
    return;
  }
  // The parent will come to this view when it mounts its children.
  if (context.parent && context.parent->IsMounting()) return;
  if (IsMounting()) KLOG(kError) << "Reentrant() occurs on mount";

  // Every step from the layout node on can run client code that frees this view or takes it out
  // again.
  const base::Lifetime::Scope alive(context.lifetime);
  const auto still_mounting = [&] { return alive && context.owner == owner; };
  context.traits.Set(ViewTraits::kMounting);
  context.owner = owner;
  context.render_node.Mount(owner);
  context.layout_node->Mount(owner);
  if (still_mounting()) BindTransitions();
  if (still_mounting()) OnMount();
  if (still_mounting()) context.properties.Resume();
  if (still_mounting()) DispatchEvent(ViewEvent::kAttached, true);
  if (!alive) return;
  context.traits.Unset(ViewTraits::kMounting);

  ForEachChild(context, [&](View* child) {
    if (still_mounting() && !child->owner()) child->Mount(owner);
  });
  if (!still_mounting()) return;
  context.state = ViewState::kMounted;
  OnChildrenMounted();
}

Owner* View::Unmount(bool discard) {
  ViewContext& context = view_context();
  Owner* const owner = context.owner;
  if (!owner) return nullptr;
  context.render_node.RecordAwaitedLayers();

  const base::Lifetime::Scope alive(context.lifetime);
  const auto still_unmounting = [&] { return alive && context.owner; };
  context.traits.Set(ViewTraits::kUnmounting);
  ForEachChild(context, [discard](View* child) { child->Unmount(discard); });
  if (still_unmounting()) OnChildrenUnmounted();
  if (!still_unmounting()) return owner;

  context.owner = nullptr;
  // Most views leave no traversal, and make no rarities for the mark.
  if (base::WeakRef<Owner> traversal = owner->WhileTraversing(); traversal || context.rarities) {
    context.Rarities().left_traversal_of = std::move(traversal);
  }
  context.properties.Pause();
  context.layout_node->Unmount();
  if (!alive) return owner;
  context.render_node.Unmount();
  UnbindTransitions(false);
  if (alive) OnUnmount();
  if (!alive) return owner;

  context.attached_event_sent = false;
  if (EventEmitter* emitter = EmitterOf(context)) emitter->RemoveStickyEvent(ViewEvent::kAttached);
  DispatchEvent(ViewEvent::kDetached);
  if (!alive) return owner;
  if (context.state != ViewState::kDestroying) context.state = ViewState::kCreated;
  context.traits.Unset(ViewTraits::kUnmounting);
  return owner;
}

void View::Dispose() {
  ViewContext& context = view_context();
  if (context.traits.Check(ViewTraits::kDisposed)) {
    KLOG(kError) << "error:View is already Disposed, please check!";
    return;
  }
  const base::Lifetime::Scope alive(context.lifetime);
  context.traits.Set(ViewTraits::kDisposed);
  OnDispose();
  if (!alive) return;
  ForEachChild(context, [](View* child) {
    if (!child->HasViewTraits(ViewTraits::kDisposed)) child->Dispose();
  });
}

void View::PerformDestroy(bool release_layers) {
  ViewContext& context = view_context();
  if (context.state == ViewState::kReleased) return;
  context.state = ViewState::kDestroying;
  if (!context.traits.Check(ViewTraits::kDisposed)) {
    context.traits.Set(ViewTraits::kDisposed);
    OnDispose();
  }
  context.layout_node->MarkDestroyed(true);
  if (release_layers && !context.owner) context.render_node.Destroy();

  context.base_called = false;
  OnDestroy();
  if (!context.base_called) {
    KLOG(kError) << "view override OnDestroy,but not call super::OnDestroy";
    View::OnDestroy();  // The tree must not keep pointing at this view.
  }

  DestroyPendingViews(false);
  if (context.rarities) context.rarities->posted_tasks.reset();
  context.lifetime.Invalidate();
  context.state = ViewState::kReleased;
}

void View::OnDestroy() {
  ViewContext& context = view_context();
  context.base_called = true;
  if (context.parent) {
    Detach(true);
  } else {
    Unmount(true);
  }
  // A listener of one of these is what frees this view, and they will look for their parent yet.
  std::vector<base::WeakRef<View>> leaving;
  if (context.rarities) leaving = context.rarities->leaving;
  for (const auto& child : leaving) {
    if (child && child->GetParentView() == this) child->Detach(true);
  }
  while (View* child = GetChildAt(0)) {
    Free(child, false);
    // The child takes itself off the list, unless an override of `OnChildRemoved` swallows that.
    if (GetChildAt(0) == child) context.EnsureChildren().Remove(child);
  }
}

void View::Free(View* view, bool release_layers) {
  if (!view) return;
  if (view->view_context().state == ViewState::kDestroying) {
    // Its own teardown led here and will delete it, but its parent may be gone by then.
    view->Detach(true);
    return;
  }
  if (view->view_context().state == ViewState::kReleased) return;
  // A traversal goes on measuring and placing a subtree that leaves the tree in the middle of it,
  // and so also the views that are made there meanwhile, which never had an owner of their own:
  // those that a walk measures ahead under a view of the tree, too.
  base::WeakRef<Owner> left_around;
  const View* around = view;
  for (; around && !around->owner() && !left_around; around = around->GetParentView()) {
    if (const auto& rarities = around->view_context().rarities) {
      left_around = rarities->left_traversal_of;
    }
  }
  if (!left_around && around && around->owner()) left_around = around->owner()->WhileTraversing();
  if (!left_around) left_around = WalkOfTeardown();
  {
    const base::ScopedValue teardown(WalkOfTeardown(), left_around);
    view->PerformDestroy(release_layers);
  }
  std::unique_ptr<View> released(view);
  // The traversal that the view left may be in the middle of measuring, placing or drawing it.
  Owner* owner = view->view_context().LeftTraversalOf();
  if (!owner) owner = left_around.get();
  if (owner) owner->DeleteAfterTraversal(std::move(released));
}

void View::ConstructLayerTree() {
  if (!HasViewTraits(ViewTraits::kRoot)) {
    KLOG(kError) << "error:only root view can call this function, please check!";
    return;
  }
  if (owner()) owner()->ConstructLayerTree(view_context().render_node.ConstructLayerTree());
}

Owner* View::owner() const { return view_context().owner; }

bool View::HasViewTraits(ViewTraits::Trait trait) const {
  return view_context().traits.Check(trait);
}

Owner* NearestOwner(const View* view) {
  while (view && !view->owner()) view = view->GetParentView();
  return view ? view->owner() : nullptr;
}

}  // namespace zxui

void ZXFree(zxui::View* view) {
  static constinit framework::GuiThreadGuard guard("ZXFree");
  if (guard.Allows()) zxui::View::Free(view, true);
}
