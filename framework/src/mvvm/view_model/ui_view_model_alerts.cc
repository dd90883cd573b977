// How a view model builds, queues, shows and disposes its alerts.

#include <utility>

#include "base/log.h"
#include "framework/mvvm/view_model/alert_builder.h"
#include "framework/mvvm/view_model/dispatcher.h"
#include "framework/utility/variant_printing.h"
#include "mvvm/view_model/alert_keys.h"

namespace framework {

struct UIViewModel::AlertEntry {
  // Alerts that read the same share an event id, so each ends only the event accepted for it.
  void FinishEvent() {
    if (accepted_event_id.empty()) return;
    module::Dispatcher::GetInstance().Finish(std::exchange(accepted_event_id, {}));
  }

  uint32_t priority = 0;
  std::string event_id;
  // Set while the dispatcher holds an event for this alert.
  std::string accepted_event_id;
  bool disposed = false;
};

bool UIViewModel::IsAlertExisted(int64_t id) const { return alert_.contains(id); }

int64_t UIViewModel::BuildAlert(Variant* params, InteractiveFunc&& interactive, bool) {
  const BuildFunc build = alert_bbf_;
  if (!build) {
    KLOG(kError) << "alert_bbf_ is null.";
    return kInvalidId;
  }
  if (!params) return 0;

  const auto self = Lock();
  KLOG(kTrace) << "Show alert:" << VariantToString(params) << "; alert_bbf_:";
  const int64_t id = build(params, interactive);
  KLOG(kTrace) << "alert_ptr=" << id << ", this" << this;
  if (id == 0) return 0;

  auto entry = std::make_shared<AlertEntry>();
  entry->priority = params->GetUint32(alert_key::kPriority);
  entry->event_id = params->GetString(alert_key::kEventId);
  if (const auto replaced = std::exchange(alert_[id], std::move(entry))) replaced->FinishEvent();
  for (const auto& [alert_id, alert] : alert_) {
    KLOG(kTrace) << "alert_ptr=" << alert_id << ", event_id=" << alert->event_id
                 << ", priority=" << alert->priority;
  }
  OnAlertCreated(params, interactive);
  return id;
}

int64_t UIViewModel::BuildAndShowAlert(UIViewModel* view_model, const std::string& title,
                                       const std::string& content, const std::string& positive,
                                       const std::string& negative, InteractiveFunc interactive,
                                       bool modal) {
  const auto self = Lock();
  const int64_t id = AlertBuilder(view_model)
                         .SetTitle(title)
                         .SetContent(content)
                         .SetPositiveText(positive)
                         .SetNegativeText(negative)
                         .SetInteractiveFunc(std::move(interactive))
                         .SetModal(modal)
                         .Create();
  KLOG(kTrace) << "; alert title:" << title << "; alert content:" << content << "; alert_ptr:" << id
               << "; alert_bbf_:" << (alert_bbf_ ? 1 : 0);
  ShowAlert(id);
  return id;
}

void UIViewModel::ShowAlert(int64_t id) {
  if (!alert_sbf_) {
    KLOG(kError) << "alert_sbf_ is null.";
    return;
  }
  const auto found = alert_.find(id);
  if (found == alert_.end()) return;

  const auto self = Lock();
  if (found->second->priority == 0) {
    PresentAlert(id);
  } else {
    QueueAlert(id, found->second);
  }
}

void UIViewModel::QueueAlert(int64_t id, std::shared_ptr<AlertEntry> entry) {
  // Without an event id of its own, the dispatcher would not know the alert again.
  if (entry->event_id.empty() && !entry->accepted_event_id.empty()) return;

  std::string accepted = module::Dispatcher::GetInstance().Enqueue({
      .event_id = entry->event_id,
      .priority = entry->priority,
      .on_dispatch =
          [weak_self = WeakUIViewModel(), id] {
            if (const auto self = weak_self.lock()) self->PresentAlert(id);
          },
  });
  if (accepted.empty()) return;

  entry->accepted_event_id = std::move(accepted);
  // An alert that is shown at once can be answered before `Enqueue` returns.
  if (entry->disposed) {
    entry->FinishEvent();
  } else {
    Autodispose([entry = std::move(entry)] { entry->FinishEvent(); });
  }
}

void UIViewModel::PresentAlert(int64_t id) {
  const auto can_show = [&] { return alert_sbf_ && IsAlertExisted(id); };
  if (!can_show()) return;
  OnAlertShowBefore(nullptr);
  OnDialogUIShow(kAlertDialog);
  OnAlertShowAfter(nullptr);
  // The hooks may have answered it.
  if (can_show()) IdFunc{alert_sbf_}(id);
}

void UIViewModel::UpdateAlertUI(int64_t id, Variant* data) {
  if (!alert_ubf_) {
    KLOG(kError) << "alert_ubf_ is null.";
    return;
  }
  if (IsAlertExisted(id)) UpdateFunc{alert_ubf_}(id, data);
}

void UIViewModel::DisposeAlert(int64_t id) {
  const IdFunc dispose = alert_dbf_;
  if (!dispose) {
    KLOG(kError) << "alert_dbf_ is null.";
    return;
  }
  KLOG(kTrace) << "Dispose ptr: " << id << "; alert_dbf_:";
  const auto found = alert_.find(id);
  if (found == alert_.end()) {
    KLOG(kTrace) << "alert_ do not contains id = " << id << ", this_=" << this;
    return;
  }

  // Closing the alert may count as an answer, which disposes it again.
  const std::shared_ptr<AlertEntry> entry = found->second;
  if (std::exchange(entry->disposed, true)) return;
  const auto self = Lock();
  dispose(id);
  // An alert that was built meanwhile may have been given the same id.
  std::erase_if(alert_, [&entry](const auto& alert) { return alert.second == entry; });
  entry->FinishEvent();
}

void UIViewModel::DisposeAlertAll() {
  const auto self = Lock();
  for (const auto& [id, entry] : std::map(alert_)) DisposeAlert(id);
}

void UIViewModelExternals::UpdateAlertUI(UIViewModel& view_model, int64_t id, Variant* data) {
  view_model.UpdateAlertUI(id, data);
}

}  // namespace framework
