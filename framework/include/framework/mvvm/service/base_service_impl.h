#pragma once

#include <memory>

#include "framework/mvvm/service/service.h"

namespace framework {

// The base of a module's services: keeps the subscriptions, and leaves `Call` to the subclass.
class BaseServiceImpl : public Service {
 public:
  BaseServiceImpl();
  ~BaseServiceImpl() override;

  void Initialize() override;
  // Drops the subscriptions of both kinds.
  void UnInitialize() override;

  bool Subscribe(uint32_t event_id, uint64_t subscriber_token,
                 std::unique_ptr<EventCallback> callback) override;
  void Unsubscribe(uint64_t subscriber_token) override;
  bool Unsubscribe(uint32_t event_id, uint64_t subscriber_token) override;

  bool SubscribePriority(uint32_t event_id, uint32_t priority, uint64_t subscriber_token,
                         std::unique_ptr<PriorityEventCallback> callback) override;
  void UnsubscribePriority(uint64_t subscriber_token) override;
  bool UnsubscribePriority(uint32_t event_id, uint64_t subscriber_token) override;

 protected:
  // A subscriber added during a fire waits for the next; one removed is skipped.
  void FireEvent(uint32_t event_id, const Variant* data = nullptr);
  void FireP2PEvent(uint32_t event_id, uint64_t subscriber_token, const Variant* data = nullptr);
  // True when a priority subscriber consumed the event.
  bool FirePriorityEvent(uint32_t event_id, const Variant* data = nullptr);

 private:
  struct Tables;
  const std::unique_ptr<Tables> tables_;
};

}  // namespace framework
