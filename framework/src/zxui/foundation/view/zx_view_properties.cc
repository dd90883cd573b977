// What drives a view from outside: properties, the environment, posted work and transitions.

#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/animation/zx_transition.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/foundation/view/zx_view.h"
#include "framework/zxui/foundation/view/zx_view_context.h"
#include "zxui/foundation/view/zx_posted_tasks.h"
#include "zxui/foundation/view/zx_view_context_rarities.h"

namespace zxui {

// A change to a property set this way asks for a new measure, whatever notify_now says.
void View::SetProperty(const char* name, ZXObservableObject&& value, bool notify_now) {
  SetPropertyWithFlags(name, std::move(value),
                       PropertyFlags::kRemeasure | (notify_now ? PropertyFlags::kNotifyNow : 0));
}

// Wraps the update in an observer that ends in DoUpdateProperty. The check on a view still in the
// constructed state only logs; the property is set all the same.
void View::SetPropertyWithFlags(const char* name, ZXObservableObject&& value, uint64_t flags) {
  if (view_context().state == ViewState::kConstructed &&
      (flags & PropertyFlags::kDeliverWhilePaused)) {
    KLOG(kError) << "will casue call virtual function, do no set " << name << " flags:" << flags
                 << " in contrunctor";
  }
  std::function<void(const Variant&)> observer;
  // A stateless value without kNotifyNow gets an empty observer, so it is stored and
  // PerformUpdateProperty is not called for it from here.
  if (!value.IsStateless() || (flags & PropertyFlags::kNotifyNow)) {
    // The name is copied, since the caller's pointer need not outlive this call while the observer
    // may run much later.
    observer = [this, key = std::string(name), flags](const Variant& changed) {
      if (!changed.IsNull()) DoUpdateProperty(key, changed, flags);
    };
  }
  SetPropertyWithObserver(name, std::move(value), std::move(observer), flags);
}

void View::SetPropertyWithObserver(std::string_view name, ZXObservableObject&& value,
                                   std::function<void(const Variant&)> observer, uint64_t flags) {
  // The property store gets only the two flags about delivery. kRemeasure and kRedraw stay behind
  // in the observer's captured flags, where DoUpdateProperty acts on them.
  constexpr uint64_t kDeliveryFlags =
      PropertyFlags::kNotifyNow | PropertyFlags::kDeliverWhilePaused;
  view_context().properties.SetProperty(name, std::move(value), std::move(observer),
                                        static_cast<unsigned>(flags & kDeliveryFlags));
}

// PerformUpdateProperty decides whether the change matters: on false neither a measure nor a
// redraw is asked for. It may also free the view, hence the weak reference taken first.
void View::DoUpdateProperty(const std::string& name, const Variant& value, uint64_t flags) {
  const auto self = AsWeak();
  if (!PerformUpdateProperty(name, value) || !self) return;
  if (flags & PropertyFlags::kRemeasure) MarkContentUpdate();
  if (flags & PropertyFlags::kRedraw) Invalidate();
}

bool View::HasProperty(const char* name) const {
  return view_context().properties.HasProperty(name);
}

// A missing name is logged and answered with a shared object holding a null Variant, so the
// reference is valid either way. Ask HasProperty first where absence is expected.
const ZXObservableObject& View::GetProperty(const char* name) const {
  if (const auto* property = view_context().properties.GetProperty(name)) return *property;
  KLOG(kError) << "no such property: " << name;
  static const ZXObservableObject empty{Variant()};
  return empty;
}

Variant View::GetAndMarkPropertiesClean() {
  ZXObservableProperties& properties = view_context().properties;
  Variant values = properties.GetPropertiesValues();
  properties.MarkAllPropertiesClean();
  return values;
}

ZXEnvironmentObject& View::environment() { return view_context().environment; }

// The nearest view that has the key wins. Has is asked apart from the value, so an entry that
// holds null still ends the search instead of falling through to a parent. With inherit false, the
// loop runs once, for this view.
std::shared_ptr<void> View::EnvironmentGet(std::string_view key, bool inherit) const {
  for (const View* view = this; view; view = inherit ? view->GetParentView() : nullptr) {
    const ZXEnvironmentObject& environment = view->view_context().environment;
    if (environment.Has(key)) return environment.Get(key);
  }
  return nullptr;
}

uint64_t View::Post(std::function<void()> task, uint64_t delay_ms, base::Location location) {
  auto& tasks = view_context().Rarities().posted_tasks;
  if (!tasks) tasks = std::make_shared<PostedTasks>();
  return tasks->Post(std::move(task), delay_ms, location);
}

// Reads the rarities pointer directly and checks both levels for null, since a view that never
// posted may have neither.
void View::CancelPost(uint64_t id) {
  const ViewContextRarities* rarities = view_context().rarities.get();
  if (rarities && rarities->posted_tasks) rarities->posted_tasks->Cancel(id);
}

View& View::AnimateWith(std::unique_ptr<Transition> transition) {
  return AnimateWithSharedTransition(std::move(transition));
}

View& View::AnimateWithSharedTransition(std::shared_ptr<Transition> transition) {
  if (!transition) return *this;
  // Kept in the list even if binding is refused just below. A view that is hidden or has no owner
  // yet thus still has the transition when BindTransitions runs later.
  view_context().Rarities().transitions.push_back(transition);
  BindTransition(*transition);
  return *this;
}

void View::BindTransition(Transition& transition) {
  if (!owner() || HasViewTraits(ViewTraits::kHiddenAggregated)) return;
  const Scope<Density> density(owner());
  transition.BindFrameScheduler(owner());
}

// Both walk a copy: a transition that starts or snaps runs client code.
void View::BindTransitions() {
  if (!view_context().rarities) return;
  // Binding one transition may free the view. The copied list survives that, but BindTransition
  // reads the view, so the rest are skipped.
  const auto self = AsWeak();
  for (const auto& transition : std::vector(view_context().rarities->transitions)) {
    if (self) BindTransition(*transition);
  }
}

// Needs no watch on the view: once the list is copied, the loop touches nothing but the shared
// pointers in the copy.
void View::UnbindTransitions(bool snap_to_end) {
  if (!view_context().rarities) return;
  for (const auto& transition : std::vector(view_context().rarities->transitions)) {
    transition->UnBindFrameScheduler(snap_to_end);
  }
}

}  // namespace zxui
