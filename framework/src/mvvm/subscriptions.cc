#include "mvvm/subscriptions.h"

#include <algorithm>
#include <vector>

#include "base/log.h"

namespace framework {
namespace {

constexpr char kAlreadySubscribed[] = "subscriber_token already subscribe this event!";

auto HasToken(uint64_t token) {
  return [token](const Subscriptions::Subscriber& subscriber) { return subscriber.token == token; };
}

}  // namespace

bool Subscriptions::Add(uint32_t event_id, Subscriber subscriber) {
  auto& subscribers = events_[event_id];
  if (subscribers.FindIf(HasToken(subscriber.token))) {
    KLOG(kError) << kAlreadySubscribed;
    return false;
  }
  subscribers.Add(std::move(subscriber));
  return true;
}

bool Subscriptions::Remove(uint64_t token) {
  size_t removed = 0;
  for (auto& [event_id, subscribers] : events_) removed += subscribers.RemoveIf(HasToken(token));
  return removed > 0;
}

bool Subscriptions::Remove(uint32_t event_id, uint64_t token) {
  const auto found = events_.find(event_id);
  return found != events_.end() && found->second.RemoveIf(HasToken(token)) > 0;
}

// What a callback holds may unsubscribe as it is destroyed, so the table is emptied first.
void Subscriptions::Clear() { std::exchange(events_, {}); }

void Subscriptions::FireTo(uint32_t event_id, uint64_t token, const Variant* data) const {
  ForEach(event_id, [token, data](const Subscriber& subscriber) {
    if (subscriber.token == token) subscriber.Call(data);
  });
}

bool PrioritySubscriptions::Add(uint32_t event_id, uint32_t priority, uint64_t token,
                                std::unique_ptr<PriorityEventCallback> callback) {
  Subscribers& subscribers = events_[event_id];
  if (Find(subscribers, token) != subscribers.end()) {
    KLOG(kError) << kAlreadySubscribed;
    return false;
  }
  return subscribers.emplace(Rank(priority, sequence_++), Subscriber{token, std::move(callback)})
      .second;
}

bool PrioritySubscriptions::Remove(uint64_t token) {
  bool removed = false;
  for (auto& [event_id, subscribers] : events_) removed |= Remove(subscribers, token);
  return removed;
}

bool PrioritySubscriptions::Remove(uint32_t event_id, uint64_t token) {
  const auto found = events_.find(event_id);
  return found != events_.end() && Remove(found->second, token);
}

void PrioritySubscriptions::Clear() { std::exchange(events_, {}); }

bool PrioritySubscriptions::Fire(uint32_t event_id, const Variant* data) const {
  const auto found = events_.find(event_id);
  if (found == events_.end()) return false;

  std::vector<std::weak_ptr<PriorityEventCallback>> snapshot;
  snapshot.reserve(found->second.size());
  for (const auto& [rank, subscriber] : found->second) snapshot.push_back(subscriber.callback);

  for (const auto& entry : snapshot) {
    const auto callback = entry.lock();
    if (!callback || !*callback) continue;
    bool pass_on = true;
    (*callback)(data, pass_on);
    if (!pass_on) return true;
  }
  return false;
}

PrioritySubscriptions::Subscribers::iterator PrioritySubscriptions::Find(Subscribers& subscribers,
                                                                         uint64_t token) {
  return std::ranges::find(subscribers, token,
                           [](const auto& entry) { return entry.second.token; });
}

bool PrioritySubscriptions::Remove(Subscribers& subscribers, uint64_t token) {
  const auto found = Find(subscribers, token);
  return found != subscribers.end() && !subscribers.extract(found).empty();
}

}  // namespace framework
