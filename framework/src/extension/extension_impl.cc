#include "framework/extension/extension_impl.h"

#include "base/log.h"
#include "extension/extension_service_impl.h"
#include "framework/extension/extension_interceptor.h"
#include "module/c_string.h"
#include "mvvm/subscription_records.h"

namespace framework::extension {

using Kind = SubscriptionRecords::Kind;

ExtensionImpl::ExtensionImpl(std::string contributes_id, ExtensionInfo info)
    : contributes_id_(std::move(contributes_id)),
      info_(std::move(info)),
      subscriptions_(std::make_unique<SubscriptionRecords>()) {}

ExtensionImpl::~ExtensionImpl() {
  subscriptions_->CancelForgotten([this](Kind kind, int model_type) {
    KLOG(kError) << "forget unsubscribe model type " << model_type
                 << (kind == Kind::kNormal ? " event, please check!"
                                           : " priority event, please check!")
                 << "extension id:" << info_.extension_id << ", contributes id:" << contributes_id_
                 << ", extension module:" << info_.module_name
                 << ", zxui mode:" << int{info_.zxui_mode};
  });
}

void ExtensionImpl::RegisterEventHandler(const std::string& event, EventHandler handler) {
  event_handlers_[event] = std::move(handler);
}

void ExtensionImpl::UnRegisterEventHandler(const std::string& event) {
  event_handlers_.erase(event);
}

void ExtensionImpl::ExecuteCommand(const std::string& command_id, const Variant* param) {
  GetExtensionService()->ExecuteCommand(this, command_id.c_str(), param);
}

const char* ExtensionImpl::GetExtensionId() {
  if (info_.extension_id.empty()) KLOG(kError) << "extension info error:" << info_.extension_id;
  return info_.extension_id.c_str();
}

const char* ExtensionImpl::GetContributesId() { return contributes_id_.c_str(); }

void ExtensionImpl::UpdateContributesId(const char* contributes_id) {
  contributes_id_ = FromCString(contributes_id);
}

void ExtensionImpl::SetExtensionInfo(const ExtensionInfo& info) { info_ = info; }

void ExtensionImpl::OnContributesEvent(const char* event, const Variant* param, Variant* result) {
  const auto found = event_handlers_.find(FromCString(event));
  if (found == event_handlers_.end() || !found->second) return;

  const EventHandler handler = found->second;
  const auto interceptor = ExtensionService::GetInstance()->GetExtensionInterceptor().lock();
  if (interceptor) interceptor->OnContributesEventBefore(this, event, param, result);
  handler(param, result);
  if (interceptor) interceptor->OnContributesEventAfter(this, event, param, result);
}

void ExtensionImpl::SetViewModel(std::weak_ptr<ViewModel> view_model) {
  view_model_ = std::move(view_model);
}

std::weak_ptr<ViewModel> ExtensionImpl::GetViewModel() { return view_model_; }

void ExtensionImpl::RecordSubscribe(uint64_t model, uint64_t subscriber_id) {
  subscriptions_->Record(Kind::kNormal, model, subscriber_id);
}

void ExtensionImpl::RecordClearSubscribe(uint64_t model, uint64_t) {
  subscriptions_->Clear(Kind::kNormal, model);
}

void ExtensionImpl::RecordPrioritySubscribe(uint64_t model, uint64_t subscriber_id) {
  subscriptions_->Record(Kind::kPriority, model, subscriber_id);
}

void ExtensionImpl::RecordClearPrioritySubscribe(uint64_t model, uint64_t) {
  subscriptions_->Clear(Kind::kPriority, model);
}

}  // namespace framework::extension
