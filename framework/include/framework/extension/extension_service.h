#pragma once

#include <memory>

#include "framework/extension/extension_interface.h"

namespace framework::extension {

class IExtensionContributes;
class IExtensionInterceptor;

// The broker between contributes points and the extensions of modules. Main thread only.
class IExtensionService {
 public:
  virtual ~IExtensionService() = default;

  // Lets the extension appear at points of that id. The module service does this for the
  // "contributes" of every manifest.
  virtual void RegisterExtension(const char* contributes_id, const ExtensionInfo& info) = 0;
  virtual void UnRegisterExtension(const char* contributes_id, const char* extension_id) = 0;

  // Delivers a command to the point that hosts the extension.
  virtual void ExecuteCommand(IExtensionInterface* extension, const char* command_id,
                              const Variant* param) = 0;
  // Delivers an event to all extensions of the point, in the order in which they came.
  virtual void FireExtensionEvent(IExtensionContributes* point, const char* event,
                                  const Variant* param, Variant* result) = 0;
  // Delivers an event to one of them.
  virtual void FireP2PExtensionEvent(IExtensionContributes* point, const char* extension_id,
                                     const char* event, const Variant* param, Variant* result) = 0;

  // There is one interceptor; a new one replaces it.
  virtual void SetExtensionInterceptor(std::weak_ptr<IExtensionInterceptor> interceptor) = 0;
  virtual void RemoveExtensionInterceptor() = 0;
};

// The extension service of the process.
IExtensionService* GetExtensionService();

}  // namespace framework::extension
