#include "framework/mvvm/view_model/alert_builder.h"

#include <utility>

#include "base/log.h"
#include "base/scoped.h"
#include "mvvm/view_model/alert_keys.h"

namespace framework {
namespace {

constexpr int kDefaultAlertType = 1;

uint64_t Fnv1a(std::string_view text) {
  constexpr uint64_t kOffsetBasis = 14695981039346656037u;
  constexpr uint64_t kPrime = 1099511628211u;
  uint64_t hash = kOffsetBasis;
  for (const unsigned char byte : text) hash = (hash ^ byte) * kPrime;
  return hash;
}

}  // namespace

UIViewModel::AlertBuilder::AlertBuilder(UIViewModel* view_model) {
  if (view_model) {
    vm_ = view_model->WeakUIViewModel();
    KLOG(kTrace) << "alert builder <<" << this << " this_ vm" << view_model
                 << ", host route_id: " << view_model->context()->route_id();
  }
  SetModal(false).SetFrozenMode(true).SetTopMost(true).SetType(kDefaultAlertType);
}

UIViewModel::AlertBuilder::~AlertBuilder() { KLOG(kTrace) << "dealloc"; }

UIViewModel::AlertBuilder& UIViewModel::AlertBuilder::Set(std::string_view key, Variant value) {
  params_.Set(key, std::move(value));
  return *this;
}

UIViewModel::AlertBuilder& UIViewModel::AlertBuilder::SetInteractiveFunc(
    InteractiveFunc&& interactive) {
  interactive_func_ = std::move(interactive);
  return *this;
}

std::string UIViewModel::AlertBuilder::Hash() const {
  return "alert_" + std::to_string(Fnv1a("t" + params_.GetString("title")) ^
                                   Fnv1a("c" + params_.GetString("content")));
}

int64_t UIViewModel::AlertBuilder::Create() {
  const auto view_model = vm_.lock();
  if (!view_model) return 0;
  Set(alert_key::kEventId, Hash());
  Set(alert_key::kPriority, params_.GetUint32("alert_priority"));
  alert_id_ = view_model->BuildAlert(&params_, WrapInteractiveFunc());
  return alert_id_;
}

void UIViewModel::AlertBuilder::Show() {
  const auto view_model = vm_.lock();
  if (!view_model) return;
  if (alert_id_ == 0 && Create() == 0) {
    KLOG(kError) << "create alert failed";
    return;
  }
  CheckContent();
  KLOG(kTrace) << "this_ vm_ " << view_model.get() << " show alert [" << params_.GetString("title")
               << "] " << params_.GetString("content");
  view_model->ShowAlert(alert_id_);
}

void UIViewModel::AlertBuilder::CheckContent() const {
  const Variant* custom_data = params_.AsMap().Find("custom_view_data");
  if (custom_data && custom_data->IsMap()) return;
  if (custom_data) KLOG(kError) << "custom view data error!";
  if (params_.GetString("title").empty() && params_.GetString("content").empty()) {
    KLOG(kError) << "title and content both empty!";
  }
}

ViewModel::InteractiveFunc UIViewModel::AlertBuilder::WrapInteractiveFunc() const {
  return [weak_view_model = vm_, interactive = interactive_func_,
          auto_dismiss = params_.GetBoolean("alert_auto_dismiss", true)](int64_t id, int result,
                                                                         Variant* data) {
    const auto view_model = weak_view_model.lock();
    KLOG(kTrace) << "dismiss=" << int{auto_dismiss} << ", this_vm_=" << view_model.get()
                 << ", ptr=" << id << ", result=" << result;
    if (view_model) HandleAnswer(*view_model, interactive, auto_dismiss, id, result, data);
  };
}

// Takes `interactive` by value: disposing the alert destroys the function that the view layer
// holds.
void UIViewModel::AlertBuilder::HandleAnswer(UIViewModel& view_model, InteractiveFunc interactive,
                                             bool auto_dismiss, int64_t id, int result,
                                             Variant* data) {
  if (view_model.IsHandlingAlert()) return;
  if (interactive) {
    const base::ScopedValue handling(view_model.handling_alert_, true);
    view_model.OnAlertInteractiveExecuteBefore(id, result, data);
    interactive(id, result, data);
    view_model.OnAlertInteractiveExecuteAfter(data);
  }
  if (auto_dismiss) view_model.DisposeAlert(id);
  OnDialogUIDismiss(kAlertDialog);
}

}  // namespace framework
