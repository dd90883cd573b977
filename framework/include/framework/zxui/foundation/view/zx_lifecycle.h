#pragma once

#include <memory>

#include "base/lifetime.h"
#include "framework/zxui/foundation/reactive/zx_context_object.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/foundation/view/zx_lifecycle_state.h"

namespace zxui {

class View;
struct LifecycleRegistryContext;

// Hears of each change of the lifecycles that it was added to.
class LifecycleObserver {
 public:
  virtual ~LifecycleObserver() = default;
  virtual void OnLifecycleStateChanged(LifecycleState new_state, LifecycleState old_state) = 0;

 private:
  friend class LifecycleRegistry;

  base::Lifetime lifetime_;
};

// A lifecycle state that can be watched. Views find the nearest one in their environment.
class Lifecycle {
 public:
  // The lifecycle of `view`, by default the view in scope; null when there is none.
  static std::shared_ptr<Lifecycle> Of(View* view = nullptr);

  virtual ~Lifecycle() = default;

  // The observer is not owned and hears of later changes only; added twice, it hears twice.
  virtual void AddObserver(LifecycleObserver* observer) = 0;
  // Removes every registration of the observer. A change that is being delivered at that moment
  // still reaches it, unless it has been destroyed.
  virtual void RemoveObserver(LifecycleObserver* observer) = 0;
  virtual ZXValue<LifecycleState> GetState() = 0;
};

// A lifecycle whose state is set by whoever made it. It starts at `kInitialized`.
class LifecycleRegistry : public Lifecycle, public ZXContextObject {
 public:
  LifecycleRegistry();

  void AddObserver(LifecycleObserver* observer) override;
  void RemoveObserver(LifecycleObserver* observer) override;
  ZXValue<LifecycleState> GetState() override;

  // Tells the observers in the order they were added, unless the state is already this one.
  void SetLifecycleState(LifecycleState state);

 private:
  LifecycleRegistryContext& context() const;
};

// Holds the lifecycle of one view tree.
class LifecycleOwner {
 public:
  LifecycleOwner();

  const std::shared_ptr<LifecycleRegistry>& registry() const { return registry_; }
  void SetLifecycleState(LifecycleState state);

 private:
  std::shared_ptr<LifecycleRegistry> registry_;
};

}  // namespace zxui

// The lifecycle state of `view`, by default the view in scope. Without a lifecycle this logs and
// gives a constant `kCreated`.
ZXValue<zxui::LifecycleState> ZXGetLifecycleState(zxui::View* view = nullptr);
