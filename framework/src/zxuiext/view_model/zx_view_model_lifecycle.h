#pragma once

#include <memory>
#include <vector>

#include "framework/module/navigator/route.h"
#include "framework/zxui/foundation/resources/zx_configuration.h"
#include "framework/zxui/foundation/view/zx_lifecycle.h"
#include "framework/zxuiext/zx_stateful.h"

namespace zxui::ext {

class ZXViewModelUIBindings;

// Owns a view model on behalf of a view, whose environment holds it, and turns what happens to the
// view into calls of the view model.
class ZXViewModelLifecycle : public ZXEnvironmentCallbacks,
                             public LifecycleObserver,
                             public framework::module::RouteObserver,
                             public std::enable_shared_from_this<ZXViewModelLifecycle> {
 public:
  ZXViewModelLifecycle(std::shared_ptr<framework::StatefulViewModel> view_model,
                       VMDynamicArguments arguments, ZXValue<Configuration> configuration,
                       Variant&& init_param);
  ~ZXViewModelLifecycle() override;

  const std::shared_ptr<framework::StatefulViewModel>& view_model() const { return view_model_; }

  void OnEnvironmentOwnerAttached(View* view) override;

 private:
  struct DynamicArgument {
    ZXObservableObject value;
    int action;
    bool pending = true;
  };

  void OnLifecycleStateChanged(LifecycleState state, LifecycleState previous) override;
  void OnPush(const framework::module::Route&) override {}
  void OnUpdate(const framework::module::Route& route) override;
  void OnComplete(const framework::module::Route&, const Variant&) override {}

  void OnAttached(View& view, const Variant* arguments);
  void OnDetached();
  void ObserveVMDynamicArguments();
  void ObserveLifecycle(View& view);
  void ObserveRoute(const View& view);
  void PrepareAttachParams(View& view);
  void Deliver(DynamicArgument& argument);

  // First, so that the alerts outlast whatever the view model does as it ends.
  std::unique_ptr<ZXViewModelUIBindings> bindings_;
  const std::shared_ptr<framework::StatefulViewModel> view_model_;
  ZXObservableObject configuration_;
  std::shared_ptr<Lifecycle> view_lifecycle_;
  std::vector<DynamicArgument> arguments_;
  std::shared_ptr<framework::module::Route> route_;
  Variant attach_params_;
  bool attached_ = false;
};

}  // namespace zxui::ext
