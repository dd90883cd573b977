/*
 * Ties a view to a native view of the platform. `OnCreate` creates the native view from its type
 * name or adopts one passed to the constructor; mounting and unmounting put it into and take it
 * out of the nearest concrete ancestor's native view. From then on properties, events, placement,
 * drawing and input are passed through to it. The shared state is in `ConcreteViewContext`, whose
 * flags record whether the native view is owned and inserted. A view may be left without a native
 * view, so the methods check for null.
 */
#include "framework/zxui/foundation/view/zx_concrete_view.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/log.h"
#include "framework/zxui/foundation/focus/concrete_view_focus_target.h"
#include "framework/zxui/foundation/graphics/render/zx_canvas.h"
#include "framework/zxui/foundation/graphics/render/zx_layout_coordinates.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"
#include "framework/zxui/foundation/modifier/zx_semantics_node.h"
#include "framework/zxui/foundation/pointer/zx_pointer_event.h"
#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/foundation/view/zx_view_context.h"
#include "zxui/foundation/view/zx_concrete_view_modifier.h"

namespace zxui {
namespace {

constexpr ViewTraits AsConcrete(ViewTraits traits) {
  return traits.MoveWithSet(ViewTraits::kConcrete).MoveWithSet(ViewTraits::kSelfDrawing);
}

}  // namespace

ConcreteView::ConcreteView(ConcreteViewContext* context, ViewTraits traits, NativeView* native_view,
                           ModifierObject&& modifier, ZXEnvironmentObject environment)
    : ConcreteView(context, traits, "", std::move(modifier), std::move(environment)) {
  // With a native view set before `OnCreate`, that method adopts it and never needs the empty type
  // name.
  SetNativeView(native_view);
}

ConcreteView::ConcreteView(ConcreteViewContext* context, ViewTraits traits, const char* type,
                           ModifierObject&& modifier, ZXEnvironmentObject environment,
                           unsigned flags)
    : ConcreteView(context, traits, type, std::move(modifier), std::move(environment), flags,
                   SemanticsNode::GenerateId()) {}

// The view's own properties are set here rather than carried in its chain, from which the view
// would take them out again at once. A native semantics node is the default of a concrete view,
// which one with semantics of its own overrides.
ConcreteView::ConcreteView(ConcreteViewContext* context, ViewTraits traits, const char* type,
                           ModifierObject&& modifier, ZXEnvironmentObject environment,
                           unsigned flags, int32_t semantics_id)
    : View(context, AsConcrete(traits),
           ConcreteViewModifier(std::move(modifier), this, *context, flags, semantics_id),
           std::move(environment)) {
  // A null type becomes an empty name, which `CreateNativeView` refuses.
  context->native_view_type = ModifierElementName(type ? type : "");
  // Own semantics force the property to false whatever the modifier says, while the default of
  // true only fills a gap.
  if (flags & ConcreteViewFlags::kOwnSemantics) {
    SetPropertyWithFlags(kNativeSemanticsNodeProperty, Variant(false), 0);
  } else if (!HasProperty(kNativeSemanticsNodeProperty)) {
    SetPropertyWithFlags(kNativeSemanticsNodeProperty, Variant(true), 0);
  }
  SetPropertyWithFlags("semantics_id", Variant(semantics_id), 0);
}

ConcreteView::~ConcreteView() {
  NativeView* native_view = ReleaseNativeView();
  if (!native_view) return;
  // The host is cleared first, because an adopted native view lives on after this and must not
  // keep a pointer to a destroyed view.
  native_view->SetNativeViewHost(nullptr);
  if (concrete_context().owns_native_view)
    Runtime::SharedInstance()->DestroyNativeView(native_view);
}

// The cast is unchecked: each constructor takes a `ConcreteViewContext`, and a subclass must pass
// one or a type derived from it.
ConcreteViewContext& ConcreteView::concrete_context() const {
  return static_cast<ConcreteViewContext&>(view_context());
}

// The pointer is held twice, in the view and in its context. Change it only here and in
// `ReleaseNativeView`, so that the two agree.
void ConcreteView::SetNativeView(NativeView* native_view) {
  concrete_context().native_view = native_view;
  native_view_ = native_view;
}

NativeView* ConcreteView::ReleaseNativeView() {
  native_view_ = nullptr;
  return std::exchange(concrete_context().native_view, nullptr);
}

ConcreteView* ConcreteView::GetAncestorConcreteView() const {
  View* ancestor = GetParentView();
  while (ancestor && !ancestor->HasViewTraits(ViewTraits::kConcrete)) {
    ancestor = ancestor->GetParentView();
  }
  // The trait is what makes this cast valid, since `AsConcrete` sets it for concrete views. At the
  // root the loop ends with null, which passes through.
  return static_cast<ConcreteView*>(ancestor);
}

NativeView* ConcreteView::GetAncestorNativeView() const {
  const ConcreteView* ancestor = GetAncestorConcreteView();
  return ancestor ? ancestor->GetNativeView() : nullptr;
}

// A concrete view counts as one whatever it contains, because native views below it go into its
// own native view. Any other view has none itself and answers with the count of those beneath it.
int ConcreteView::GetDescendantNativeViewChildCount(const View* view) {
  return view->HasViewTraits(ViewTraits::kConcrete) ? 1 : view->view_context().native_child_count;
}

int ConcreteView::IndexOfChild(const View* parent, const View* child) {
  return parent->GetChildren().IndexOf(child);
}

// Finds where this view's native view belongs among the children of the ancestor's. Without an
// ancestor that has a native view the answer is null and -1.
std::pair<NativeView*, int> ConcreteView::ComputeIndexInAncestorNativeView() const {
  const ConcreteView* ancestor = GetAncestorConcreteView();
  if (!ancestor || !ancestor->GetNativeView()) return {nullptr, -1};

  // Views are nearly always appended, so counting the ones that follow takes no time.
  int following = 0;
  // Climbs to the ancestor and at each level adds up the native views of the siblings that come
  // after the path.
  for (const View* view = this; view != ancestor; view = view->GetParentView()) {
    const auto& siblings = view->GetParentView()->GetChildren();
    for (size_t i = siblings.size(); i > 0 && siblings[i - 1] != view; --i) {
      following += GetDescendantNativeViewChildCount(siblings[i - 1]);
    }
  }
  // The count takes in this view, hence the 1. With five native children of which two follow, the
  // index is 5 - 1 - 2 = 2.
  return {ancestor->GetNativeView(), ancestor->view_context().native_child_count - 1 - following};
}

void ConcreteView::OnCreate() {
  View::OnCreate();
  // From here on the native view exists, unless creating it failed; the host can be set only after
  // that.
  GetNativeView() ? AdoptNativeView() : CreateNativeView();
  NativeView* native_view = GetNativeView();
  if (!native_view) return;
  native_view->SetNativeViewHost(this);
  // Joining a hidden parent came before there was a native view to tell.
  if (HasViewTraits(ViewTraits::kHiddenAggregated)) native_view->SetHidden(true);
}

void ConcreteView::CreateNativeView() {
  ConcreteViewContext& context = concrete_context();
  if (context.native_view_type.str().empty()) {
    KLOG(kError) << "";
    return;
  }
  const auto [parent, index] = ComputeIndexInAncestorNativeView();
  // The properties go along with the creation and are marked clean, so they need not be sent again
  // one by one.
  Variant properties = GetAndMarkPropertiesClean();
  SetNativeView(Runtime::SharedInstance()->CreateNativeView(context.native_view_type.str().c_str(),
                                                            parent, index, &properties));
  // Only a native view made here is owned, and the destructor destroys no other.
  context.owns_native_view = context.native_view != nullptr;
  // Created with a parent, it is already in place, and `OnMount` must not insert it a second time.
  // Without one the flag stays false and `OnMount` tries again.
  context.inserted = context.native_view && parent;
}

void ConcreteView::AdoptNativeView() {
  if (const Variant properties = GetAndMarkPropertiesClean(); properties.Size() > 0) {
    GetNativeView()->SetProperties(properties);
  }
  InsertNativeView();
}

void ConcreteView::InsertNativeView() {
  ConcreteViewContext& context = concrete_context();
  NativeView* parent = GetAncestorNativeView();
  // Both adoption and mounting come here, so a native view already inserted is left where it is.
  if (!parent || !context.native_view || context.inserted) return;
  context.inserted = true;
  parent->InsertChild(context.native_view, -1);
}

void ConcreteView::OnMount() {
  InsertNativeView();
  const ConcreteViewContext& context = concrete_context();
  // A focus target that already has a native view keeps it.
  if (context.focus_manager && context.native_view &&
      !context.focus_manager->target->native_view()) {
    context.focus_manager->target->Attach(context.native_view);
  }
}

void ConcreteView::OnUnmount() {
  ConcreteViewContext& context = concrete_context();
  // The placement is cancelled with the owner that took it, which was remembered for this purpose.
  // Otherwise a scheduled placement could still reach a native view that has left the tree.
  if (Owner* owner = std::exchange(context.placement_owner, nullptr)) {
    owner->CancelPlaceNativeView(context.native_view);
  }
  NativeView* parent = GetAncestorNativeView();
  // The exchange stands first so that the flag is cleared even when no parent is found; a later
  // mount then inserts the native view again.
  if (std::exchange(context.inserted, false) && parent) parent->RemoveChild(context.native_view);
}

void ConcreteView::OnPlaced(const std::shared_ptr<LayoutCoordinates>& coordinates) {
  using NativePlacement = ConcreteViewContext::NativePlacement;
  ConcreteViewContext& context = concrete_context();
  // Nearly every placement comes with the coordinates of the last one, whose count then need not
  // be touched twice.
  if (context.coordinates != coordinates) context.coordinates = coordinates;
  if (!context.native_view || !coordinates) return;
  // A resize places every view again, most of them far from the root: the answer is kept beside
  // the native view's pointer, so that those it does not concern never reach the native view.
  if (context.native_placement == NativePlacement::kUnasked) {
    // Batching is asked about first, so a native view that supports both has its placements
    // scheduled through the owner.
    context.native_placement = context.native_view->BatchesUpdates()    ? NativePlacement::kBatched
                               : context.native_view->TakesPlacements() ? NativePlacement::kAtOnce
                                                                        : NativePlacement::kNone;
  }
  if (context.native_placement == NativePlacement::kNone) return;

  const ConcreteView* ancestor = GetAncestorConcreteView();
  const LayoutCoordinates* origin =
      ancestor ? ancestor->concrete_context().coordinates.get() : nullptr;
  // The position is relative to the concrete ancestor, as its native view is the parent. Without
  // transforms, a view at (30, 50) in the root under an ancestor at (10, 20) is placed at (20,
  // 30).
  const Offset position =
      origin ? coordinates->LocalToAncestor(origin, {}) : coordinates->PositionInRoot();
  const Rect rect = Rect::FromOffsetAndSize(position, coordinates->Size());
  if (context.native_placement == NativePlacement::kAtOnce) {
    context.native_view->PlaceAt(rect);
  } else if (owner()) {
    owner()->SchedulePlaceNativeView(context.native_view, rect);
    // Kept so that `OnUnmount` can cancel with the same owner.
    context.placement_owner = owner();
  }
}

void ConcreteView::PerformDraw(Canvas& canvas, Rect rect) {
  if (const NativeView* native_view = GetNativeView()) {
    canvas.DrawView(native_view->NativeViewRef(), rect);
  }
}

// The platform draws the view over `rect`, and as far beyond it as the view paints there.
bool ConcreteView::PerformDrawsWithin(Rect rect, const Rect& bounds) const {
  const NativeView* native_view = GetNativeView();
  if (!native_view) return true;
  // The painted area is relative to the view, so it is moved to `rect` before the test. If `rect`
  // spans 10 to 110 across and the view paints 2 beyond each side, the paint spans 8 to 112, and
  // bounds ending at 110 do not hold it. An unknown area answers false.
  const std::optional<Rect> painted = native_view->PaintedArea(rect.Size());
  return painted && bounds.Contains(rect) && bounds.Contains(painted->Translate(rect.TopLeft()));
}

std::optional<Rect> ConcreteView::PerformDrawnArea(ZXPSize size) const {
  const NativeView* native_view = GetNativeView();
  // Nothing is painted, which is a known answer and so an empty rect; no value at all would mean
  // that the area is unknown.
  if (!native_view) return Rect();
  return native_view->PaintedArea(size);
}

void ConcreteView::OnHiddenAggregated(bool hidden) {
  if (NativeView* native_view = GetNativeView()) native_view->SetHidden(hidden);
}

// Answers whether there was a native view to take the value.
bool ConcreteView::PerformUpdateProperty(const std::string& name, const Variant& value) {
  NativeView* native_view = GetNativeView();
  if (native_view) native_view->SetProperty(name, value);
  return native_view != nullptr;
}

bool ConcreteView::PerformSubscribeEvent(int64_t id) {
  NativeView* native_view = GetNativeView();
  if (!native_view) return false;
  auto& subscribed = concrete_context().subscribed_events;
  if (!subscribed) subscribed = std::make_unique<std::vector<int64_t>>();
  // An id is registered once with the native view however often it is asked for, so a single
  // unsubscribe ends it.
  if (std::ranges::find(*subscribed, id) != subscribed->end()) return true;
  // Listed before the native view is told, since `OnDispatchEvent` rejects ids that are not listed
  // and an event may come during the call.
  subscribed->push_back(id);
  native_view->SubscribeEvent(id);
  return true;
}

bool ConcreteView::PerformUnsubscribeEvent(int64_t id) {
  NativeView* native_view = GetNativeView();
  if (!native_view) return false;
  const auto& subscribed = concrete_context().subscribed_events;
  // The native view hears only of ids that were listed; an unknown id still counts as handled.
  if (subscribed && std::erase(*subscribed, id) > 0) native_view->UnsubscribeEvent(id);
  return true;
}

void ConcreteView::OnDispatchEvent(int64_t type, const Variant& params, Variant& result) {
  const auto& subscribed = concrete_context().subscribed_events;
  // Events that were not subscribed to are logged and dropped here, before they reach the view's
  // handlers.
  if (!subscribed || std::ranges::count(*subscribed, type) == 0) {
    KLOG(kError) << "waring:unexpected event dispatched, please check!";
    return;
  }
  DispatchEvent(type, params, result);
}

void ConcreteView::MarkNeedsMeasureAndLayout() { MarkContentUpdate(); }

// The native view may paint elsewhere now, which a chain that follows its content must ask again.
void ConcreteView::MarkNeedsDraw() {
  view_context().render_node.GetCurrentLayer()->OnDrawValueChanged();
  Invalidate();
}

bool ConcreteView::HandleKeyEvent(const KeyEvent& event) {
  return GetNativeView() && GetNativeView()->HandleKeyEvent(event);
}

void ConcreteView::OnFocusEvent(const FocusState&) {}

void ConcreteView::OnPointerInput(PointerEvent& event, PointerEventPass pass, const ZXPSize&) {
  // The native view gets its turn in the main pass alone, and only if nobody has consumed the
  // pointers. When it takes the event, all changes are consumed so that other handlers can tell.
  if (pass != PointerEventPass::Main || event.AnyPointersConsumed() || !GetNativeView()) return;
  if (GetNativeView()->DispatchPointerEventToNativeView(event)) event.ConsumeAllChanges();
}

Variant ConcreteView::GetInspectorInfo() const {
  Variant info = View::GetInspectorInfo();
  if (NativeView* native_view = GetNativeView()) {
    const Variant native_info = native_view->GetInspectorInfo();
    // Native entries are written last and replace the view's own under the same key.
    for (const auto& [key, value] : native_info.AsMap()) info.Set(key, value);
  }
  return info;
}

}  // namespace zxui
