#include "extension/extension_service_impl.h"

#include <algorithm>

#include "base/log.h"
#include "base/scope_singleton.h"
#include "extension/extension_keys.h"
#include "framework/extension/extension_interceptor.h"
#include "framework/module/module_runtime.h"
#include "module/c_string.h"
#include "module/module_service_impl.h"

namespace framework::extension {
namespace {

bool ZxuiModeOf(const Variant* params) {
  return params && params->GetBoolean(keys::kZxuiMode, false);
}

const char* OrNullptr(const char* text) { return text ? text : "nullptr"; }

}  // namespace

IExtensionService* GetExtensionService() { return ExtensionService::GetInstance(); }

ExtensionService* ExtensionService::GetInstance() {
  static base::ScopeSingleton<ExtensionService> instance;
  return instance.Get();
}

ExtensionService::~ExtensionService() {
  // The destructor of an extension may still call in.
  std::exchange(instances_, {}).clear();
}

void ExtensionService::RegisterExtension(const char* contributes_id, const ExtensionInfo& info) {
  std::vector<ExtensionInfo>& registered = registrations_[FromCString(contributes_id)];
  const auto known = std::ranges::find(registered, info.extension_id, &ExtensionInfo::extension_id);
  if (known != registered.end()) {
    *known = info;
    return;
  }
  registered.push_back(info);
  module_of_extension_[info.extension_id] = info.module_name;
}

void ExtensionService::UnRegisterExtension(const char* contributes_id, const char* extension_id) {
  const std::string id = FromCString(extension_id);
  module_of_extension_.erase(id);
  const auto registered = registrations_.find(FromCString(contributes_id));
  if (registered == registrations_.end()) return;
  std::erase_if(registered->second,
                [&](const ExtensionInfo& info) { return info.extension_id == id; });
}

void ExtensionService::ActivateExtensions(IExtensionContributes* point, int64_t host_view,
                                          const Variant* params) {
  const std::string contributes_id = FromCString(point->GetContributesId());
  module::ModuleServiceImpl::GetInstance()->ActivateModulesOfEvent(contributes_id);
  // The old extensions die only after the table is in order, since their destructors may call in.
  std::exchange(instances_[point], {}).clear();

  const auto registered = registrations_.find(contributes_id);
  if (registered == registrations_.end()) return;
  for (ExtensionInfo& info : std::vector(registered->second)) {
    // An extension may have made the host take the point down.
    if (!instances_.contains(point)) return;
    info.zxui_mode = ZxuiModeOf(params);
    ActivateExtension(point, info, host_view, params);
  }
}

void ExtensionService::ActivateExtension(IExtensionContributes* point,
                                         const std::string& extension_id, int64_t host_view,
                                         const Variant* params) {
  const auto module_name = module_of_extension_.find(extension_id);
  if (module_name == module_of_extension_.end()) {
    KLOG(kError) << "must register extension_id:" << extension_id;
    return;
  }
  ExtensionInfo info(extension_id, module_name->second);
  info.zxui_mode = ZxuiModeOf(params);
  ActivateExtension(point, info, host_view, params);
}

void ExtensionService::ActivateExtension(IExtensionContributes* point, const ExtensionInfo& info,
                                         int64_t host_view, const Variant* params) {
  if (CheckExtensionIdExists(point, info)) {
    KLOG(kError) << "extension already exists:" << info.extension_id;
    return;
  }
  const std::string contributes_id = FromCString(point->GetContributesId());
  const auto extension = BuildExtension(info, {contributes_id, info.extension_id});
  if (!extension) {
    KLOG(kWarning) << "build extension:" << info.extension_id;
    return;
  }
  extension->UpdateContributesId(contributes_id.c_str());
  extension->SetExtensionInfo(info);
  instances_[point].push_back(
      std::make_shared<ExtensionInstance>(ExtensionInstance{extension, contributes_id}));
  extension->OnActivate(host_view, params);
}

bool ExtensionService::CheckExtensionIdExists(IExtensionContributes* point,
                                              const ExtensionInfo& info) {
  return CheckPointKnown(point, info.extension_id) && FindInstance(point, info.extension_id);
}

std::shared_ptr<IExtensionInterface> ExtensionService::BuildExtension(
    const ExtensionInfo& info, const ExtensionBuilderParam& param) {
  if (info.module_name.empty()) {
    KLOG(kError) << "module_name is null";
    return nullptr;
  }
  module::IModuleRuntime* runtime =
      module::GetModuleService()->GetModuleRuntime(info.module_name.c_str());
  if (!runtime) {
    KLOG(kError) << "runtime is null";
    return nullptr;
  }
  IExtensionProvider* provider = runtime->GetExtensionProvider();
  return provider ? provider->BuildExtension(param) : nullptr;
}

void ExtensionService::UnActivateExtension(IExtensionContributes* point,
                                           const std::string& extension_id) {
  if (!CheckPointKnown(point, extension_id)) return;
  for (const Instance& instance : InstancesOf(point)) {
    if (instance->extension->GetExtensionId() != extension_id) continue;
    EndExtension(point, instance);
    Unlist(point, instance);
  }
}

void ExtensionService::UnActivateExtensions(IExtensionContributes* point) {
  if (!instances_.contains(point)) {
    KLOG(kInfo) << "not found: " << point->GetContributesId();
    return;
  }
  const Instances instances = InstancesOf(point);
  for (const Instance& instance : instances) EndExtension(point, instance);
  instances_.extract(point);
}

void ExtensionService::EndExtension(IExtensionContributes* point, const Instance& instance) {
  // It stays listed meanwhile, so that it can send a last command, which may ask for its end again.
  if (!IsListed(point, instance) || std::ranges::count(ending_, instance.get()) != 0) return;
  ending_.push_back(instance.get());
  instance->extension->OnUnActivate();
  ending_.pop_back();
}

void ExtensionService::AddExtensionToMap(IExtensionContributes* point,
                                         std::shared_ptr<ExtensionInstance> instance) {
  if (!instances_.contains(point)) {
    KLOG(kError) << point->GetContributesId() << " not found";
    return;
  }
  instance->extension->UpdateContributesId(point->GetContributesId());
  instances_[point].push_back(std::move(instance));
}

std::shared_ptr<ExtensionInstance> ExtensionService::RemoveExtensionFromMap(
    IExtensionContributes* point, const char* extension_id) {
  if (!instances_.contains(point)) {
    KLOG(kError) << OrNullptr(point->GetContributesId()) << " not found";
    return nullptr;
  }
  Instance instance = extension_id ? FindInstance(point, extension_id) : nullptr;
  if (!instance) {
    KLOG(kError) << OrNullptr(extension_id) << " in " << OrNullptr(point->GetContributesId())
                 << " not found";
    return nullptr;
  }
  Unlist(point, instance);
  return instance;
}

void ExtensionService::ExecuteCommand(IExtensionInterface* extension, const char* command_id,
                                      const Variant* param) {
  if (!extension) return;
  // The command may unload its sender. This is null for an extension that is being destroyed.
  const auto keep_alive = extension->weak_from_this().lock();
  const auto interceptor = interceptor_.lock();
  if (interceptor) {
    interceptor->OnExecuteCommandBefore(extension, command_id, param);
    if (interceptor->IsIntercepted()) return;
  }
  if (IExtensionContributes* point = PointOf(extension)) {
    point->OnExtensionCommand(command_id, param);
  } else {
    KLOG(kError) << "can not find contributes:" << extension->GetExtensionId();
  }
  if (interceptor) interceptor->OnExecuteCommandAfter(extension, command_id, param);
}

void ExtensionService::FireExtensionEvent(IExtensionContributes* point, const char* event,
                                          const Variant* param, Variant* result) {
  if (!point) return;
  const std::string contributes_id = FromCString(point->GetContributesId());
  const auto interceptor = interceptor_.lock();
  if (interceptor) {
    interceptor->OnFireExtensionEventBefore(contributes_id.c_str(), event, param, result, point);
    if (interceptor->IsIntercepted()) return;
  }
  for (const Instance& instance : InstancesOf(point)) {
    if (IsListed(point, instance)) instance->extension->OnContributesEvent(event, param, result);
  }
  if (interceptor)
    interceptor->OnFireExtensionEventAfter(contributes_id.c_str(), event, param, result, point);
}

void ExtensionService::FireP2PExtensionEvent(IExtensionContributes* point, const char* extension_id,
                                             const char* event, const Variant* param,
                                             Variant* result) {
  if (!point) return;
  const std::string contributes_id = FromCString(point->GetContributesId());
  const std::string id = FromCString(extension_id);
  const auto interceptor = interceptor_.lock();
  if (interceptor) {
    interceptor->OnFireP2PExtensionEventBefore(contributes_id.c_str(), id.c_str(), event, param,
                                               result, point);
    if (interceptor->IsIntercepted()) {
      KLOG(kTrace) << "fire p2p extension event Intercept true.";
      return;
    }
  }
  if (const Instance instance = FindInstance(point, id))
    instance->extension->OnContributesEvent(event, param, result);
  if (interceptor)
    interceptor->OnFireP2PExtensionEventAfter(contributes_id.c_str(), id.c_str(), event, param,
                                              result, point);
}

void ExtensionService::SetExtensionInterceptor(std::weak_ptr<IExtensionInterceptor> interceptor) {
  interceptor_ = std::move(interceptor);
}

void ExtensionService::RemoveExtensionInterceptor() { interceptor_.reset(); }

ExtensionService::Instances ExtensionService::InstancesOf(IExtensionContributes* point) const {
  const auto found = instances_.find(point);
  return found == instances_.end() ? Instances() : found->second;
}

ExtensionService::Instance ExtensionService::FindInstance(IExtensionContributes* point,
                                                          std::string_view extension_id) const {
  const auto found = instances_.find(point);
  if (found == instances_.end()) return nullptr;
  for (const Instance& instance : found->second) {
    if (instance->extension->GetExtensionId() == extension_id) return instance;
  }
  return nullptr;
}

bool ExtensionService::IsListed(IExtensionContributes* point, const Instance& instance) const {
  const auto found = instances_.find(point);
  return found != instances_.end() && std::ranges::count(found->second, instance) != 0;
}

void ExtensionService::Unlist(IExtensionContributes* point, const Instance& instance) {
  if (const auto found = instances_.find(point); found != instances_.end())
    std::erase(found->second, instance);
}

bool ExtensionService::CheckPointKnown(IExtensionContributes* point,
                                       const std::string& extension_id) const {
  if (instances_.contains(point)) return true;
  KLOG(kInfo) << "not found contributes: " << point->GetContributesId()
              << ", extension_id: " << extension_id;
  return false;
}

IExtensionContributes* ExtensionService::PointOf(const IExtensionInterface* extension) const {
  for (const auto& [point, instances] : instances_) {
    for (const Instance& instance : instances) {
      if (instance->extension.get() == extension) return point;
    }
  }
  return nullptr;
}

}  // namespace framework::extension
