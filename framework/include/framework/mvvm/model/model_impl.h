#pragma once

#include <memory>
#include <string>

#include "framework/mvvm/model/model.h"
#include "framework/zxui/foundation/reactive/zx_value.h"

namespace framework {

struct InnerModelImpl;

// The base of a module's models: keeps subscriptions and states, and leaves `Call` to the subclass.
// Use off the main thread is reported, and is not safe.
class ModelImpl : public Model {
 public:
  ModelImpl();
  ~ModelImpl() override;

  void Init() override;
  // Drops every subscription; the states stay.
  void UnInit() override;

  bool Subscribe(uint32_t event_id, uint64_t subscriber_token,
                 std::unique_ptr<EventCallback> callback) override;
  bool SubscribeWithLocation(uint32_t event_id, uint64_t subscriber_token,
                             std::unique_ptr<EventCallback> callback,
                             base::Location location = {}) override;
  bool Unsubscribe(uint64_t subscriber_token) override;
  bool Unsubscribe(uint32_t event_id, uint64_t subscriber_token) override;

  // These two handle nothing.
  bool P2PCall(int call_id, uint64_t subscriber_token, const Variant* params,
               Variant* result) override;
  Future AsyncCall(int call_id, const Variant* params) override;

  int type() override;
  // The provider's business.
  void SetType(int type);

  ZXObservableObject GetStateOf(int state_id, const Variant& params = {}) override;

 protected:
  // Activates the modules that wait for the event, then calls its subscribers in order. One added
  // meanwhile waits for the next fire; one removed is skipped.
  void FireEvent(uint32_t event_id, const Variant* data = nullptr);
  // The same for a single subscriber.
  void FireP2PEvent(uint32_t event_id, uint64_t subscriber_token, const Variant* data = nullptr);

  // Publishes a text as a state. The state follows the result for as long as that is kept.
  ZXMutableValue<std::string> CreateState(int state_id, const char* initial_text);
  // Publishes an observable as a state, in place of an earlier one of the id.
  void SetState(int state_id, ZXObservableObject state);
  // Hands the current value, if any, and every later one to `callback` while the model lives.
  void Collect(ZXObservableObject observable, std::function<void(const Variant&)> callback);

 private:
  const std::unique_ptr<InnerModelImpl> inner_;
};

}  // namespace framework
