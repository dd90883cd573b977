#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "base/variant.h"

namespace framework {

class ViewModel;

// Names an extension and the module that provides it.
struct ExtensionInfo {
  ExtensionInfo() = default;
  ExtensionInfo(std::string extension_id, std::string module_name)
      : extension_id(std::move(extension_id)), module_name(std::move(module_name)) {}

  std::string extension_id;
  std::string module_name;
  // Whether the hosting point shows its items with toolkit views.
  bool zxui_mode = false;
};

// Something that a module adds to a named place of the host's user interface, a contributes point.
// It answers the point's events and sends commands back. Modules derive from ExtensionImpl.
class IExtensionInterface : public std::enable_shared_from_this<IExtensionInterface> {
 public:
  // `result` is null when the point wants none.
  using EventHandler = std::function<void(const Variant* param, Variant* result)>;

  virtual ~IExtensionInterface() = default;

  // An event has one handler; a new one replaces it.
  virtual void RegisterEventHandler(const std::string& event, EventHandler handler) = 0;
  virtual void UnRegisterEventHandler(const std::string& event) = 0;
  // Sends a command to the hosting point.
  virtual void ExecuteCommand(const std::string& command_id, const Variant* param) = 0;

  virtual const char* GetExtensionId() = 0;
  // The id of the point that hosts the extension now.
  virtual const char* GetContributesId() = 0;
  virtual void UpdateContributesId(const char* contributes_id) = 0;
  virtual void SetExtensionInfo(const ExtensionInfo& info) = 0;

  // Called once, when the extension is in place and can send commands.
  virtual void OnActivate(int64_t host_view, const Variant* params) = 0;
  virtual void OnContributesEvent(const char* event, const Variant* param, Variant* result) = 0;
  // Called when the point unactivates the extension, but not when it is merely dropped.
  virtual void OnUnActivate() = 0;

  virtual void SetViewModel(std::weak_ptr<ViewModel> view_model) = 0;
  virtual std::weak_ptr<ViewModel> GetViewModel() = 0;
};

}  // namespace framework
