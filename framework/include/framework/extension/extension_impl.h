#pragma once

#include <map>
#include <unordered_map>

#include "framework/extension/extension_interface.h"

namespace framework {
class Model;
class PriorityModel;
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

  // Notes the token under which the extension subscribed to a model, one per model. The record has
  // to be cleared before the model dies.
  void RecordSubscribe(Model* model, uint64_t subscriber_id);
  void RecordClearSubscribe(Model* model, uint64_t subscriber_id = 0);
  // The same for priority subscriptions.
  void RecordPrioritySubscribe(PriorityModel* model, uint64_t subscriber_id);
  void RecordClearPrioritySubscribe(PriorityModel* model, uint64_t subscriber_id = 0);

 private:
  void ReportForgottenSubscription(Model* model, const char* complaint) const;

  std::map<std::string, EventHandler> event_handlers_;
  std::string contributes_id_;
  ExtensionInfo info_;
  std::weak_ptr<ViewModel> view_model_;
  std::unordered_map<Model*, uint64_t> subscriptions_;
  std::unordered_map<PriorityModel*, uint64_t> priority_subscriptions_;
};

}  // namespace framework::extension
