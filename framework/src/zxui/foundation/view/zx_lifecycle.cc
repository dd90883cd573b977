/*
 * Keeps a lifecycle state and reports its changes in two ways: through a reactive value, and
 * through calls to registered observers. The value is set first, so an observer that reads it
 * already sees the new state. A LifecycleOwner passes changes to its registry, and views find a
 * Lifecycle through their environment.
 */
#include "framework/zxui/foundation/view/zx_lifecycle.h"

#include <vector>

#include "base/log.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/foundation/view/zx_view.h"

namespace zxui {

struct LifecycleRegistryContext : ZXContext {
  std::vector<LifecycleObserver*> observers;
  ZXMutableValue<LifecycleState> state{LifecycleState::kInitialized};
  base::Lifetime lifetime;
};

std::shared_ptr<Lifecycle> Lifecycle::Of(View* view) {
  if (!view) view = Scope<View>::Current();
  return view ? view->EnvironmentGet<Lifecycle>() : nullptr;
}

LifecycleRegistry::LifecycleRegistry() : ZXContextObject(new LifecycleRegistryContext) {}

LifecycleRegistryContext& LifecycleRegistry::context() const {
  return *GetContext<LifecycleRegistryContext>();
}

// Null is ignored, but duplicates are kept: an observer added twice is called twice per change,
// and one RemoveObserver drops both entries.
void LifecycleRegistry::AddObserver(LifecycleObserver* observer) {
  if (observer) context().observers.push_back(observer);
}

void LifecycleRegistry::RemoveObserver(LifecycleObserver* observer) {
  std::erase(context().observers, observer);
}

ZXValue<LifecycleState> LifecycleRegistry::GetState() { return context().state.AsValue(); }

void LifecycleRegistry::SetLifecycleState(LifecycleState state) {
  const LifecycleState old_state = context().state.SnapshotValue();
  if (state == old_state) return;
  // Setting the value may run code that ends this registry, so the watch is taken before and
  // tested before the context is used again.
  const auto alive = context().lifetime.Watch();
  context().state.Set(state);
  if (!alive) return;

  // The change goes to those who observe now, even if they are removed before their turn.
  std::vector<base::WeakRef<LifecycleObserver>> observers;
  // Weak references let an observer die during an earlier one's call, and the local list stays
  // intact if a callback adds or removes observers.
  for (LifecycleObserver* observer : context().observers) {
    observers.emplace_back(observer, observer->lifetime_);
  }
  for (const auto& observer : observers) {
    if (observer) observer->OnLifecycleStateChanged(state, old_state);
  }
}

LifecycleOwner::LifecycleOwner() : registry_(std::make_shared<LifecycleRegistry>()) {}

void LifecycleOwner::SetLifecycleState(LifecycleState state) {
  registry_->SetLifecycleState(state);
}

}  // namespace zxui

ZXValue<zxui::LifecycleState> ZXGetLifecycleState(zxui::View* view) {
  if (const auto lifecycle = zxui::Lifecycle::Of(view)) return lifecycle->GetState();
  KLOG(kError) << "!ZXGetLifecycleState() must be called in view scope";
  return zxui::LifecycleState::kCreated;
}
