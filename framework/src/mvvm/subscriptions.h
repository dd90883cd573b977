#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "base/location.h"
#include "base/observer_list.h"
#include "framework/mvvm/event_callback.h"

// The subscription tables of models and services. A token holds at most one subscription to an
// event. A callback may change its table or destroy it: a subscriber added during a fire waits for
// the next, and one removed is skipped.
namespace framework {

class Subscriptions {
 public:
  struct Subscriber {
    void Call(const Variant* data) const {
      if (callback && *callback) (*callback)(data);
    }

    uint64_t token;
    std::unique_ptr<EventCallback> callback;
    base::Location location;
  };

  bool Add(uint32_t event_id, Subscriber subscriber);
  bool Remove(uint64_t token);
  bool Remove(uint32_t event_id, uint64_t token);
  void Clear();

  // False when the event has not been subscribed to since the last `Clear`.
  template <typename Visitor>
  bool ForEach(uint32_t event_id, Visitor&& visit) const {
    const auto found = events_.find(event_id);
    if (found == events_.end()) return false;
    found->second.ForEach(visit);
    return true;
  }
  void FireTo(uint32_t event_id, uint64_t token, const Variant* data) const;

 private:
  std::map<uint32_t, base::ObserverList<Subscriber>> events_;
};

class PrioritySubscriptions {
 public:
  bool Add(uint32_t event_id, uint32_t priority, uint64_t token,
           std::unique_ptr<PriorityEventCallback> callback);
  bool Remove(uint64_t token);
  bool Remove(uint32_t event_id, uint64_t token);
  void Clear();
  void ResetSequence() { sequence_ = 0; }

  // True when a subscriber consumed the event.
  bool Fire(uint32_t event_id, const Variant* data) const;

 private:
  // The priority, then the order of subscription.
  using Rank = std::pair<uint32_t, uint64_t>;
  struct Subscriber {
    uint64_t token;
    std::shared_ptr<PriorityEventCallback> callback;
  };
  using Subscribers = std::map<Rank, Subscriber>;

  static Subscribers::iterator Find(Subscribers& subscribers, uint64_t token);
  static bool Remove(Subscribers& subscribers, uint64_t token);

  std::map<uint32_t, Subscribers> events_;
  uint64_t sequence_ = 0;
};

}  // namespace framework
