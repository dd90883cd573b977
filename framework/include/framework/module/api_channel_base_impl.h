#pragma once

#include <unordered_map>

#include "framework/module/api_channel.h"

namespace framework::module {

class IModuleRuntime;

// The API channel that a runtime returns from BuildApiChannel. It holds no model: every request
// asks the runtime's model provider anew.
class ApiChannelBaseImpl : public IApiChannel {
 public:
  explicit ApiChannelBaseImpl(IModuleRuntime* runtime) : runtime_(runtime) {}

  IModuleRuntime* GetModuleRuntime() const { return runtime_; }

  void Init() override;
  void UnInit() override;
  bool RegisterCall(const std::string& name, int model_type, int call_id) override;
  bool RegisterEvent(const std::string& name, int model_type, uint32_t event_id) override;
  void UnregisterAll() override;
  bool Call(const std::string& name, const Variant& params, Variant* result) override;
  bool P2PCall(const std::string& name, const Variant& params, Variant* result,
               uint64_t token) override;
  bool SubscribeEvent(const std::string& name, uint64_t token,
                      std::unique_ptr<EventCallback> callback) override;
  bool SubscribePriorityEvent(const std::string& name, uint32_t priority, uint64_t token,
                              std::unique_ptr<PriorityEventCallback> callback) override;
  void UnsubscribeEvent(const std::string& name, uint64_t token) override;
  void UnsubscribePriorityEvent(const std::string& name, uint64_t token) override;
  std::vector<Model*> UnsubscribeAllEvents(uint64_t token) override;
  Model* GetModelByEvent(const std::string& name) override;

 private:
  struct CallTarget {
    int model_type;
    int call_id;
  };
  struct EventTarget {
    int model_type;
    uint32_t event_id;
  };
  // A target with its model looked up; the model is null when the name or the model is unknown.
  template <typename Id>
  struct Resolved {
    Model* model = nullptr;
    Id id = 0;
  };

  Model* ApiModelOf(int model_type);
  Resolved<int> ResolveCall(const std::string& name);
  Resolved<uint32_t> ResolveEvent(const std::string& name);
  Resolved<uint32_t> ResolveEventToSubscribe(const std::string& name);

  IModuleRuntime* runtime_;
  std::unordered_map<std::string, CallTarget> calls_;
  std::unordered_map<std::string, EventTarget> events_;
};

}  // namespace framework::module
