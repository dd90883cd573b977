#pragma once

#include <map>

#include "framework/extension/extension_interface.h"

namespace framework {
class SubscriptionRecords;
}  // namespace framework

namespace framework::extension {

// The base of a module's extensions, which add OnActivate and OnUnActivate. To be shown, an
// extension handles the event "GetItemInfo" and answers with the command "OnGetItemInfo".
class ExtensionImpl : public IExtensionInterface {
 public:
  // The service sets both again before it activates the extension.
  explicit ExtensionImpl(std::string contributes_id = {}, ExtensionInfo info = {});
  ExtensionImpl(const ExtensionImpl&) = delete;
  ExtensionImpl& operator=(const ExtensionImpl&) = delete;
  // Cancels and reports the recorded subscriptions that are still alive.
  ~ExtensionImpl() override;

  void RegisterEventHandler(const std::string& event, EventHandler handler) override;
  void UnRegisterEventHandler(const std::string& event) override;
  void ExecuteCommand(const std::string& command_id, const Variant* param) override;
  const char* GetExtensionId() override;
  const char* GetContributesId() override;
  void UpdateContributesId(const char* contributes_id) override;
  void SetExtensionInfo(const ExtensionInfo& info) override;
  void OnContributesEvent(const char* event, const Variant* param, Variant* result) override;
  void SetViewModel(std::weak_ptr<ViewModel> view_model) override;
  std::weak_ptr<ViewModel> GetViewModel() override;

  bool zxui_mode() const { return info_.zxui_mode; }

  // Notes the token under which the extension subscribed to the model at the address `model`, one
  // per model. A model that no provider owns has to outlive its record.
  void RecordSubscribe(uint64_t model, uint64_t subscriber_id);
  void RecordClearSubscribe(uint64_t model, uint64_t subscriber_id = 0);
  // The same for priority subscriptions.
  void RecordPrioritySubscribe(uint64_t model, uint64_t subscriber_id);
  void RecordClearPrioritySubscribe(uint64_t model, uint64_t subscriber_id = 0);

 private:
  std::map<std::string, EventHandler> event_handlers_;
  std::string contributes_id_;
  ExtensionInfo info_;
  std::weak_ptr<ViewModel> view_model_;
  const std::unique_ptr<SubscriptionRecords> subscriptions_;
};

}  // namespace framework::extension
