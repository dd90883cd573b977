#include "mvvm/subscription_records.h"

#include <utility>

#include "framework/mvvm/model/priority_model.h"

namespace framework {
namespace {

bool Cancel(SubscriptionRecords::Kind kind, Model& model, uint64_t subscriber) {
  if (kind == SubscriptionRecords::Kind::kNormal) return model.Unsubscribe(subscriber);
  auto* priority_model = dynamic_cast<PriorityModel*>(&model);
  return priority_model && priority_model->UnsubscribePriority(subscriber);
}

}  // namespace

void SubscriptionRecords::Record(Kind kind, uint64_t model_address, uint64_t subscriber) {
  auto* model = reinterpret_cast<Model*>(model_address);
  if (!model) return;
  const std::weak_ptr<Model> weak_model = model->weak_from_this();
  entries_[{kind, model_address}] = {model, subscriber, weak_model, !weak_model.expired()};
}

void SubscriptionRecords::Clear(Kind kind, uint64_t model_address) {
  entries_.erase({kind, model_address});
}

void SubscriptionRecords::CancelForgotten(const std::function<void(Kind, int)>& report) {
  for (const auto& [key, entry] : std::exchange(entries_, {})) {
    const auto kept = entry.weak_model.lock();
    if (entry.shared && !kept) continue;
    const Kind kind = key.first;
    if (Cancel(kind, *entry.model, entry.subscriber)) report(kind, entry.model->type());
  }
}

}  // namespace framework
