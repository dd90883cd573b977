#include "framework/mvvm/view_model/view_model_provider.h"

#include <utility>

#include "framework/mvvm/view_model/stateful_view_model.h"
#include "mvvm/interceptor_walk.h"

namespace framework {

std::shared_ptr<StatefulViewModel> ViewModelProviderBaseImpl::BuildViewModel(int type) {
  std::shared_ptr<StatefulViewModel> view_model;
  AnyInterceptor(Interceptors().GetViewModelCreateInterceptors(), [&](auto& interceptor) {
    view_model = interceptor.OnCreateViewModel(runtime_, type);
    return view_model != nullptr;
  });
  if (!view_model) view_model = CreateViewModel(type);
  ForEachInterceptor(Interceptors().GetViewModelCreateInterceptors(), [&](auto& interceptor) {
    view_model = interceptor.OnViewModelCreated(runtime_, std::move(view_model));
  });

  if (view_model) view_model->SetModuleParams(runtime_);
  return view_model;
}

}  // namespace framework
