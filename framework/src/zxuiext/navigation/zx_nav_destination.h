#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/view/zx_lifecycle.h"
#include "framework/zxui/foundation/view/zx_virtual_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui::ext {

// The lifecycle of one page of a navigation host: it follows the host's while the page is on top,
// and rests at `kCreated` while it is not.
class NavDestinationLifecycleOwner : public LifecycleObserver {
 public:
  explicit NavDestinationLifecycleOwner(std::shared_ptr<Lifecycle> parent);
  ~NavDestinationLifecycleOwner() override;

  std::shared_ptr<Lifecycle> lifecycle() const { return registry_; }

  // Both go one state at a time. The observers of a state may destroy this owner.
  void Raise();
  void Lower();

 private:
  void OnLifecycleStateChanged(LifecycleState state, LifecycleState previous) override;
  // Returns whether this owner still lives.
  bool SetState(LifecycleState state);

  const std::shared_ptr<LifecycleRegistry> registry_ = std::make_shared<LifecycleRegistry>();
  const std::shared_ptr<Lifecycle> parent_;
  LifecycleState max_state_ = LifecycleState::kCreated;
  base::Lifetime lifetime_;
};

// The view that shows one page of a navigation host.
class NavDestination : public VirtualView {
 public:
  // `lifecycle_owner` may be null.
  NavDestination(std::unique_ptr<NavDestinationLifecycleOwner> lifecycle_owner,
                 std::function<void()> content, Modifier modifier, ZXEnvironmentObject environment);

  void SetOnTop(bool on_top);

 private:
  const std::unique_ptr<NavDestinationLifecycleOwner> lifecycle_owner_;
};

}  // namespace zxui::ext
