#include "framework/mvvm/model/model_provider.h"

#include <string>
#include <utility>

#include "base/log.h"
#include "base/scoped.h"
#include "framework/module/module_runtime.h"
#include "framework/mvvm/model/priority_model.h"
#include "mvvm/interceptor_walk.h"

namespace framework {
namespace {

Model* SharedEmptyModel() {
  static Model* const model = new EmptyModel();
  return model;
}

const char* ModuleNameOf(module::IModuleRuntime* runtime, const char* fallback) {
  const char* name = runtime ? runtime->GetModuleName() : nullptr;
  return name ? name : fallback;
}

}  // namespace

// One request for a model, with the interceptors that have a say in it.
class ModelProviderBaseImpl::Request {
 public:
  Request(int type, module::IModuleRuntime* runtime)
      : type(type),
        interceptors(Interceptors().GetModelCreateInterceptors()),
        module_name_(interceptors.empty() ? "" : ModuleNameOf(runtime, "")) {}

  // The first model that an interceptor gives when it is asked `question`, or null.
  template <typename Question>
  Model* FirstAnswer(Question question) const {
    Model* model = nullptr;
    AnyInterceptor(interceptors, [&](module::IModelCreateInterceptor& interceptor) {
      model = (interceptor.*question)(type, module_name_);
      return model != nullptr;
    });
    return model;
  }

  const int type;
  const std::vector<std::weak_ptr<module::IModelCreateInterceptor>> interceptors;

 private:
  const std::string module_name_;
};

ModelProviderBaseImpl::ModelProviderBaseImpl(module::IModuleRuntime* runtime) : runtime_(runtime) {}

// A model that asks for another one as it is destroyed gets the empty model.
ModelProviderBaseImpl::~ModelProviderBaseImpl() {
  initialized_ = false;
  models_.clear();
}

void ModelProviderBaseImpl::Init() { initialized_ = true; }

void ModelProviderBaseImpl::UnInit() {
  if (!std::exchange(initialized_, false)) return;
  for (auto& [type, entry] : models_) {
    if (std::exchange(entry.initialized, false)) entry.model->UnInit();
  }
}

Model* ModelProviderBaseImpl::ModelOf(int type) {
  if (!initialized_) return SharedEmptyModel();

  const Request request(type, runtime_);
  if (Model* model = request.FirstAnswer(&module::IModelCreateInterceptor::OnBeforeCreateModel)) {
    return model;
  }

  auto found = models_.find(type);
  if (found == models_.end()) {
    Model* model = Build(request);
    if (!model) return nullptr;
    found = models_.emplace(type, Entry{std::shared_ptr<Model>(model)}).first;
  }
  Entry& entry = found->second;
  if (!std::exchange(entry.initialized, true)) entry.model->Init();
  return entry.model.get();
}

Model* ModelProviderBaseImpl::Build(const Request& request) {
  const int type = request.type;
  if (!creating_.insert(type).second) {
    KLOG(kError) << "get model is recursion:" << type;
    return nullptr;
  }
  const base::ScopeExit done([&] { creating_.erase(type); });

  Model* model = request.FirstAnswer(&module::IModelCreateInterceptor::OnCreateModel);
  if (!model) model = CreateModel(type);
  if (auto* standard_model = dynamic_cast<ModelImpl*>(model)) standard_model->SetType(type);
  ForEachInterceptorReversed(request.interceptors, [&](auto& interceptor) {
    model = interceptor.OnModelCreated(type, model, runtime_);
  });

  if (!model) {
    KLOG(kError) << "cann't find model [" << type << "] in module ["
                 << ModuleNameOf(runtime_, "nullptr") << "],"
                 << " interceptors.size=" << request.interceptors.size();
  }
  return model;
}

}  // namespace framework
