#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/lifetime.h"
#include "base/location.h"
#include "base/pointer_list.h"
#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_constraints.h"
#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/foundation/graphics/render/zx_render_node.h"
#include "framework/zxui/foundation/layout/zx_measure_policy.h"
#include "framework/zxui/foundation/modifier/zx_inspectable.h"
#include "framework/zxui/foundation/modifier/zx_modifier_object.h"
#include "framework/zxui/foundation/reactive/zx_context_object.h"
#include "framework/zxui/foundation/reactive/zx_environment_object.h"
#include "framework/zxui/foundation/reactive/zx_observable_object.h"
#include "framework/zxui/foundation/view/zx_eventable.h"
#include "framework/zxui/foundation/view/zx_property_flags.h"
#include "framework/zxui/foundation/view/zx_view_event.h"
#include "framework/zxui/foundation/view/zx_view_traits.h"

namespace zxui {
class View;
}

// Destroys a view and its subtree, taking it out of its parent first. Null is ignored.
void ZXFree(zxui::View* view);

namespace zxui {

class EventEmitter;
class LayoutNode;
class MeasurableNode;
class Owner;
class Placeable;
class Transition;
struct ViewContext;

// A node of the retained view tree. Views are made with `ZXMake`, which attaches them to the view
// whose content is being built; a parent owns its children, and `ZXFree` releases a view early or
// one that has no parent.
//
// A view is constructed, created (`OnCreate`), mounted and unmounted any number of times while it
// is in a tree with a root, and finally disposed and destroyed. New kinds of view derive from the
// natural views (zx_natural_view.h) or the concrete ones (zx_concrete_view.h). GUI thread only.
class View : public ZXContextObject,
             public MeasurePolicy,
             public RenderPolicy,
             public Inspectable,
             public EventLifeCycle<View> {
 public:
  ~View() override;

  // Completes the construction, once: joins the view in scope, runs `OnCreate`, and mounts when
  // that parent is mounted. `ZXMake` calls it.
  void PerformCreate();

  // Joins `parent`, by default the view in scope, before the child at `index`; -1 appends.
  void Attach(View* parent = nullptr, int index = -1);
  // Leaves the parent and returns this view, which the caller now owns (null if a listener freed
  // it). With `discard` false the platform keeps its layers for a later `Attach`.
  View* Detach(bool discard = true);
  // Moves among the siblings; -1 is the last place.
  void MoveTo(int index);

  // A pointer that reads null once the view has been destroyed.
  base::WeakRef<View> AsWeak();

  View* GetParentView() const;
  const base::PointerList<View>& GetChildren() const;
  uint32_t GetChildrenCount() const;
  // Null when out of range.
  View* GetChildAt(uint32_t index) const;

  // Null while the view is not mounted.
  Owner* owner() const;
  bool HasViewTraits(ViewTraits::Trait trait) const;
  bool IsMounting() const { return HasViewTraits(ViewTraits::kMounting); }
  bool IsUnmounting() const { return HasViewTraits(ViewTraits::kUnmounting); }
  const std::string& tag_name() const;
  LayoutNode* layout_node() const;
  MeasurableNode* GetMeasurableNode() const;

  // The item under `key` in this view's environment or, with `inherit`, in the nearest ancestor's
  // that has one. Null when there is none.
  std::shared_ptr<void> EnvironmentGet(std::string_view key, bool inherit = true) const;
  template <typename T>
  std::shared_ptr<T> EnvironmentGet(bool inherit = true) const {
    return std::static_pointer_cast<T>(EnvironmentGet(ZXEnvironmentKey<T>(), inherit));
  }
  ZXEnvironmentObject& environment();

  // Tells the native view, if any, that events of this id are wanted; `OnEvent` does so itself.
  // Subscribe from `OnCreate` on, unsubscribe until `OnDestroy`.
  void SubscribeEvent(int64_t id);
  void UnsubscribeEvent(int64_t id);
  EventEmitter* event_emitter();

  // Keeps the transition and runs it whenever the view is mounted and not hidden.
  View& AnimateWith(std::unique_ptr<Transition> transition);
  View& AnimateWithSharedTransition(std::shared_ptr<Transition> transition);

  // Requests for the next pass; nothing is measured or drawn within the call.
  void MarkContentUpdate();
  void Invalidate();
  // A hidden view is not drawn and takes no room, unless it maintains its size.
  void MarkHidden(bool hidden);
  void MarkMaintainSize(bool maintain);

  // Measures this view with its modifiers, for parents that lay out views of their own choosing.
  Placeable Measure(const Constraints& constraints);

  Variant GetInspectorInfo() const override;
  // The name of the view's class; valid until the next call on any view.
  const std::string& GetDiagnosticsInfo() const override;
  // The timings of the subtree that began since `since_ms` and took at least `min_cost_ms`.
  Variant GetPerformance(uint64_t since_ms, uint64_t min_cost_ms) const;

 protected:
  // Takes ownership of `context` (zx_view_context.h). The modifier's property elements become
  // properties of the view; the others go to its layout node.
  View(ViewContext* context, ViewTraits traits, ModifierObject&& modifier,
       ZXEnvironmentObject environment);

  // Overrides of these two must call the base.
  virtual void OnCreate();
  virtual void OnDestroy();
  // The view has left for good; its destruction may come later.
  virtual void OnDispose() {}

  // A parent is mounted before its children and unmounted after them.
  virtual void OnMount() {}
  virtual void OnChildrenMounted() {}
  virtual void OnChildrenUnmounted() {}
  virtual void OnUnmount() {}

  // The base versions do the work.
  virtual void OnChildInserted(View* child, bool mount, int index);
  virtual void OnChildRemoved(View* child, bool discard);
  virtual void OnChildMoved(View* child, int to);

  virtual bool PerformSubscribeEvent(int64_t id);
  virtual bool PerformUnsubscribeEvent(int64_t id);
  virtual void PerformDispatchEvent(int64_t id, const Variant& in, Variant& out, bool sticky);

  // Answers whether the change matters; only then do the property's flags apply.
  virtual bool PerformUpdateProperty(const std::string& name, const Variant& value) = 0;
  virtual void PerformDraw(Canvas& canvas, Rect rect) = 0;
  // Whether all that PerformDraw() records over `rect` lies within `bounds`; by default not known.
  virtual bool PerformDrawsWithin(Rect /*rect*/, const Rect& /*bounds*/) const { return false; }
  // Where PerformDraw() records at `size`, in the view's own coordinates; by default not known.
  virtual std::optional<Rect> PerformDrawnArea(ZXPSize /*size*/) const { return std::nullopt; }
  virtual MeasureResult PerformMeasure(Measurables* children, const Constraints& constraints) = 0;
  // By default runs `PerformMeasure` over children that negotiate instead of measuring.
  virtual double PerformMeasureNegotiation(Measurables* children, NegotiationMode mode,
                                           double size);
  // `coordinates` are those of the content, inside the modifiers.
  virtual void OnPlaced(const std::shared_ptr<LayoutCoordinates>& coordinates);
  // This view or an ancestor became hidden, or none of them is any more.
  virtual void OnHiddenAggregated(bool hidden);

  // Binds a value under a name, in place of an earlier one. Changes reach `PerformUpdateProperty`
  // while the view is mounted; the last one made meanwhile arrives with the mount.
  void SetPropertyWithFlags(const char* name, ZXObservableObject&& value, uint64_t flags);
  // The same with `PropertyFlags::kRemeasure`.
  void SetProperty(const char* name, ZXObservableObject&& value, bool notify_now = false);
  // The same for an observer of one's own, which makes its own requests.
  void SetPropertyWithObserver(std::string_view name, ZXObservableObject&& value,
                               std::function<void(const Variant&)> observer, uint64_t flags);
  bool HasProperty(const char* name) const;
  // Logs and gives an empty value for a name that is not bound.
  const ZXObservableObject& GetProperty(const char* name) const;
  // A map of all current values, which the next mount then does not deliver again.
  Variant GetAndMarkPropertiesClean();
  // Applies a value as if a property with these flags had changed.
  void DoUpdateProperty(const std::string& name, const Variant& value, uint64_t flags);

  // A sticky event also reaches handlers that are added later.
  void DispatchEvent(int64_t id, const Variant& in, Variant& out, bool sticky = false);
  void DispatchEvent(int64_t id, bool sticky = false);

  // Runs `task` later, unless the view is destroyed first. The id is 0 when nothing was posted.
  uint64_t Post(std::function<void()> task, uint64_t delay_ms = 0, base::Location location = {});
  void CancelPost(uint64_t id);

  // Runs `builder` so that the views it makes become children. For contentable views only.
  void ConstructContent(const std::function<void()>& builder);
  // Destroys the children now.
  void RemoveAllChildren();
  // Detaches and disposes now but destroys in a task, so a child may ask for its own removal.
  void DetachAndAsyncDestroyChild(View* child);
  void DetachAndAsyncDestroyAllChildren();

  void MarkChildHidden(uint32_t index, bool hidden);
  void MarkRequiredComposeView(bool required);
  // Brings the list that `PerformMeasure` was given up to date with the children.
  void UpdateMeasureChildren();

  // For the root of a tree.
  void Mount(Owner* owner);
  // Answers the owner that the view had.
  Owner* Unmount(bool discard);
  void ConstructLayerTree();
  void RefreshLayer();
  // Makes the whole subtree measure again at the next pass that reaches it.
  void ClearConstraints();

  ViewContext& view_context() const;

 private:
  friend void ::ZXFree(View* view);
  friend class ConcreteView;

  // MeasurePolicy and RenderPolicy.
  MeasureResult Measure(Measurables* children, const Constraints& constraints) final;
  double MeasureNegotiation(Measurables* children, NegotiationMode mode, double size) final;
  void PlaceAt(const std::shared_ptr<LayoutCoordinates>& coordinates) final;
  void Draw(Canvas& canvas, Rect rect) final;
  bool IsVirtualRender() const final;
  bool DrawsWithin(Rect area, const Rect& bounds) const final;
  std::optional<Rect> DrawnArea(ZXPSize size) const final;

  void ConstructFromParams(ModifierObject&& modifier);
  void ConstructViewFromParams(std::string&& tag_name, ModifierObject&& modifier);
  void Mount(View* parent);
  void Dispose();
  void PerformDestroy(bool release_layers);
  static void Free(View* view, bool release_layers);
  void CountNativeChildren(int added);
  // Answers false when this view was freed meanwhile.
  template <typename Remove>
  bool RemoveEachChild(Remove remove);
  void DetachAndDispose(View* child);
  void DestroyPendingViews(bool release_layers);
  void PostPendingDestroy(base::Location location);
  void DispatchHiddenAggregated(bool ancestor_hidden, bool recursive);
  // Stands in for the emitter while there is none; false for any other event.
  bool DispatchUnheardLifecycleEvent(int64_t id, Variant& out);
  void BindTransition(Transition& transition);
  void BindTransitions();
  void UnbindTransitions(bool snap_to_end);
};

}  // namespace zxui

// Makes a view: constructs a `T` and creates it under the view whose content is being built.
template <typename T, typename... Args>
T& ZXMake(Args&&... args) {
  T* view = new T(std::forward<Args>(args)...);
  view->PerformCreate();
  return *view;
}
