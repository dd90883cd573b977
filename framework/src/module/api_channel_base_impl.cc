#include "framework/module/api_channel_base_impl.h"

#include <set>

#include "base/log.h"
#include "framework/module/module_runtime.h"
#include "framework/mvvm/model/model_provider.h"
#include "framework/mvvm/model/priority_model.h"

namespace framework::module {
namespace {

// Passes an outcome on, and logs it when it is a failure.
bool Checked(bool succeeded, const char* failure, const std::string& name) {
  if (!succeeded) KLOG(kError) << failure << name;
  return succeeded;
}

}  // namespace

void ApiChannelBaseImpl::Init() {}

void ApiChannelBaseImpl::UnInit() { UnregisterAll(); }

bool ApiChannelBaseImpl::RegisterCall(const std::string& name, int model_type, int call_id) {
  return Checked(calls_.insert({name, {model_type, call_id}}).second, "duplicate api call: ", name);
}

bool ApiChannelBaseImpl::RegisterEvent(const std::string& name, int model_type, uint32_t event_id) {
  return Checked(events_.insert({name, {model_type, event_id}}).second,
                 "duplicate api event: ", name);
}

void ApiChannelBaseImpl::UnregisterAll() {
  calls_.clear();
  events_.clear();
}

bool ApiChannelBaseImpl::Call(const std::string& name, const Variant& params, Variant* result) {
  const auto [model, call_id] = ResolveCall(name);
  return model && model->Call(call_id, &params, result);
}

bool ApiChannelBaseImpl::P2PCall(const std::string& name, const Variant& params, Variant* result,
                                 uint64_t token) {
  const auto [model, call_id] = ResolveCall(name);
  return model &&
         Checked(model->P2PCall(call_id, token, &params, result), "api p2p call failed: ", name);
}

bool ApiChannelBaseImpl::SubscribeEvent(const std::string& name, uint64_t token,
                                        std::unique_ptr<EventCallback> callback) {
  const auto [model, event_id] = ResolveEventToSubscribe(name);
  return model && Checked(model->Subscribe(event_id, token, std::move(callback)),
                          "api event subscribe failed: ", name);
}

bool ApiChannelBaseImpl::SubscribePriorityEvent(const std::string& name, uint32_t priority,
                                                uint64_t token,
                                                std::unique_ptr<PriorityEventCallback> callback) {
  const auto [model, event_id] = ResolveEventToSubscribe(name);
  if (!model) return false;
  auto* priority_model = dynamic_cast<PriorityModel*>(model);
  if (!priority_model) {
    KLOG(kError) << "api event model is not PriorityModel: " << name;
    return false;
  }
  return Checked(priority_model->SubscribePriority(event_id, priority, token, std::move(callback)),
                 "api priority event subscribe failed: ", name);
}

void ApiChannelBaseImpl::UnsubscribeEvent(const std::string& name, uint64_t token) {
  const auto [model, event_id] = ResolveEvent(name);
  if (model) model->Unsubscribe(event_id, token);
}

void ApiChannelBaseImpl::UnsubscribePriorityEvent(const std::string& name, uint64_t token) {
  const auto [model, event_id] = ResolveEvent(name);
  if (auto* priority_model = dynamic_cast<PriorityModel*>(model))
    priority_model->UnsubscribePriority(event_id, token);
}

std::vector<Model*> ApiChannelBaseImpl::UnsubscribeAllEvents(uint64_t token) {
  std::set<int> model_types;
  for (const auto& [name, target] : events_) model_types.insert(target.model_type);

  std::vector<Model*> changed;
  for (const int model_type : model_types) {
    Model* model = ApiModelOf(model_type);
    if (!model) continue;
    bool removed = model->Unsubscribe(token);
    if (auto* priority_model = dynamic_cast<PriorityModel*>(model))
      removed |= priority_model->UnsubscribePriority(token);
    if (removed) changed.push_back(model);
  }
  return changed;
}

Model* ApiChannelBaseImpl::GetModelByEvent(const std::string& name) {
  return ResolveEvent(name).model;
}

Model* ApiChannelBaseImpl::ApiModelOf(int model_type) {
  if (!runtime_) {
    KLOG(kError) << "api channel runtime unavailable, model_type: " << model_type;
    return nullptr;
  }
  IModelProvider* provider = runtime_->GetModelProvider();
  if (!provider) {
    KLOG(kError) << "api channel model provider unavailable, model_type: " << model_type;
    return nullptr;
  }
  Model* model = provider->ModelOf(model_type);
  if (!model) KLOG(kError) << "api channel model not found, model_type: " << model_type;
  return model;
}

ApiChannelBaseImpl::Resolved<int> ApiChannelBaseImpl::ResolveCall(const std::string& name) {
  const auto found = calls_.find(name);
  if (!Checked(found != calls_.end(), "api call not registered: ", name)) return {};
  // A copy, because creating the model may change the table.
  const CallTarget target = found->second;
  return {ApiModelOf(target.model_type), target.call_id};
}

ApiChannelBaseImpl::Resolved<uint32_t> ApiChannelBaseImpl::ResolveEvent(const std::string& name) {
  const auto found = events_.find(name);
  if (found == events_.end()) return {};
  const EventTarget target = found->second;
  return {ApiModelOf(target.model_type), target.event_id};
}

ApiChannelBaseImpl::Resolved<uint32_t> ApiChannelBaseImpl::ResolveEventToSubscribe(
    const std::string& name) {
  if (!Checked(events_.contains(name), "api event not registered: ", name)) return {};
  return ResolveEvent(name);
}

}  // namespace framework::module
