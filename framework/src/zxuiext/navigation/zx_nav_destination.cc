/*
 * Gives a navigation page its own lifecycle, derived from the host's and capped by max_state_.
 * Raise and Lower move the cap as the page comes to the top or leaves it, and changes of the
 * host's state pass through only as far as the cap allows.
 */
#include "zxuiext/navigation/zx_nav_destination.h"

#include <utility>

namespace zxui::ext {

using enum LifecycleState;

NavDestinationLifecycleOwner::NavDestinationLifecycleOwner(std::shared_ptr<Lifecycle> parent)
    : parent_(std::move(parent)) {
  parent_->AddObserver(this);
  SetState(kCreated);
}

NavDestinationLifecycleOwner::~NavDestinationLifecycleOwner() { parent_->RemoveObserver(this); }

void NavDestinationLifecycleOwner::Raise() {
  for (const LifecycleState state : {kVisible, kActive}) {
    if (max_state_ >= state) continue;
    // The cap moves before observers run. With the parent at kVisible, the page becomes kVisible,
    // then the cap alone rises to kActive, and the page follows once the parent gets there.
    max_state_ = state;
    if (parent_->GetState().SnapshotValue() >= state && !SetState(state)) return;
  }
}

void NavDestinationLifecycleOwner::Lower() {
  for (const LifecycleState state : {kVisible, kCreated}) {
    if (max_state_ <= state) continue;
    max_state_ = state;
    if (!SetState(state)) return;
  }
}

void NavDestinationLifecycleOwner::OnLifecycleStateChanged(LifecycleState state,
                                                           LifecycleState previous) {
  const bool shows_or_hides =
      (previous == kCreated && state == kVisible) || (previous == kVisible && state == kCreated);
  // A change between kCreated and kVisible needs a cap of at least kVisible; one between kVisible
  // and kActive needs kActive. A lowered page, capped at kCreated, gets neither.
  const bool follows =
      shows_or_hides ? max_state_ >= kVisible : state >= kVisible && max_state_ >= kActive;
  if (follows) SetState(state);
}

bool NavDestinationLifecycleOwner::SetState(LifecycleState state) {
  const auto alive = lifetime_.Watch();
  // Observers may destroy this owner, so the local copy keeps the registry alive until its call
  // returns.
  const auto registry = registry_;
  registry->SetLifecycleState(state);
  return static_cast<bool>(alive);
}

// The handler takes nothing, but as a hit it keeps the pointer from the pages underneath.
NavDestination::NavDestination(std::unique_ptr<NavDestinationLifecycleOwner> lifecycle_owner,
                               std::function<void()> content, Modifier modifier,
                               ZXEnvironmentObject environment)
    : VirtualView(modifier.OnPointerEvent("nav_destination",
                                          [](PointerEvent&, const ZXPSize&) { return false; }),
                  std::move(content), std::move(environment)),
      lifecycle_owner_(std::move(lifecycle_owner)) {}

void NavDestination::SetOnTop(bool on_top) {
  if (lifecycle_owner_) on_top ? lifecycle_owner_->Raise() : lifecycle_owner_->Lower();
}

}  // namespace zxui::ext
