#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/lifetime.h"
#include "base/owned_ptr.h"
#include "base/pointer_list.h"
#include "base/slab_pool.h"
#include "framework/zxui/foundation/graphics/render/zx_render_node.h"
#include "framework/zxui/foundation/modifier/zx_modifier_element.h"
#include "framework/zxui/foundation/reactive/zx_context_object.h"
#include "framework/zxui/foundation/reactive/zx_environment_object.h"
#include "framework/zxui/foundation/reactive/zx_observable_properities.h"
#include "framework/zxui/foundation/view/zx_view_traits.h"

// The private state of views. A kind of view that keeps its state in its context derives from the
// one of its base; the fields declared here are the base classes' own.

namespace zxui {

class ConcreteViewFocusTarget;
class FocusRequester;
class LayoutCoordinates;
class LayoutNode;
class NativeView;
class Owner;
class View;

// Where a view is in its life. The order matters: from `kCreated` on a view is usable.
enum class ViewState : int8_t {
  kReleased = 0,
  kDestroying = 1,
  kConstructed = 2,
  kCreated = 3,
  kMounted = 4,
};

// What few views ever need: it is made on first use, so that every other view stays small.
struct ViewContextRarities;

// The state of a view. Each kind of view has a context of its own, derived from this one.
struct ViewContext : ZXContext {
  ViewContext();
  ~ViewContext() override;

  // Makes them if they are not there yet.
  ViewContextRarities& Rarities();

  // Owned. The list is made for the first child, as most views are leaves, and then kept.
  const base::PointerList<View>& children() const;
  base::PointerList<View>& EnsureChildren();
  // The traversal during which the view was unmounted, while it lasts; null otherwise.
  Owner* LeftTraversalOf() const;

  Owner* owner = nullptr;
  View* parent = nullptr;
  // The traits, the state, the marks and the count share a word, as every view has them.
  ViewTraits traits;
  ViewState state = ViewState::kConstructed;
  bool base_called : 1 = false;  // by an override of `OnCreate` or `OnDestroy`
  bool hidden_event_sent : 1 = false;
  bool attached_event_sent : 1 = false;
  // Kept inside its view by ZXEmbeddedContext, which destroys it.
  bool embedded : 1 = false;
  friend void MarkEmbedded(ViewContext& context) { context.embedded = true; }
  // The concrete views below this one that have no concrete view between them and it.
  int native_child_count = 0;
  base::OwnedPtr<base::PointerList<View>> child_list;  // see children()
  ZXEnvironmentObject environment;
  ZXEmbeddedObservableProperties properties;
  // Kept in line, as every view has one; its view becomes its drawer once it is constructed.
  RenderNode render_node{nullptr};
  base::OwnedPtr<LayoutNode> layout_node;
  base::OwnedPtr<ViewContextRarities> rarities;  // null until one of them is needed
  base::Lifetime lifetime;
};

struct NaturalViewContext : ViewContext {};

struct LeafNaturalViewContext : NaturalViewContext {};

struct ContentableNaturalViewContext : NaturalViewContext {
  // Null without content: most views of this kind are boxes that hold nothing.
  base::OwnedPtr<std::function<void()>> content;
};

struct SingleChildNaturalViewContext : ContentableNaturalViewContext {};

struct VirtualViewContext : ContentableNaturalViewContext {};

// What ties a focusable concrete view to the focus tree.
struct ConcreteViewFocusManager {
  std::shared_ptr<FocusRequester> requester;
  std::shared_ptr<ConcreteViewFocusTarget> target;
};

struct ConcreteViewContext : ViewContext {
  // How placements reach the native view, which is asked once, at the view's first placement.
  enum class NativePlacement : uint8_t { kUnasked, kNone, kAtOnce, kBatched };

  NativeView* native_view = nullptr;
  bool owns_native_view = false;
  bool inserted = false;  // into the native view of the concrete ancestor
  NativePlacement native_placement = NativePlacement::kUnasked;
  ModifierElementName native_view_type;  // One of a few, each shared by many views.
  // The few events that the view has subscribed its native view to; made for the first, as most
  // views subscribe to none.
  base::OwnedPtr<std::vector<int64_t>> subscribed_events;
  Owner* placement_owner = nullptr;  // may hold a placement of the native view
  std::shared_ptr<LayoutCoordinates> coordinates;
  base::OwnedPtr<ConcreteViewFocusManager> focus_manager;
};

// Leaves come in large numbers, texts above all: each context is a block of their pool.
struct LeafConcreteViewContext : ConcreteViewContext, base::Pooled<LeafConcreteViewContext> {};

struct ContentableConcreteViewContext : ConcreteViewContext {
  std::function<void()> content;
};

}  // namespace zxui
