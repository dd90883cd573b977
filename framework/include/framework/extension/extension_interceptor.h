#pragma once

#include "base/variant.h"

namespace framework {
class IExtensionInterface;
}

namespace framework::extension {

class IExtensionContributes;

// Watches every delivery between points and extensions. All hooks do nothing by default.
class IExtensionInterceptor {
 public:
  virtual ~IExtensionInterceptor() = default;

  // Asked after each of the next three "before" hooks. True stops that delivery and its "after"
  // hook.
  virtual bool IsIntercepted() { return false; }

  // A point fires an event to all its extensions.
  virtual void OnFireExtensionEventBefore(const char* contributes_id, const char* event,
                                          const Variant* param, Variant* result,
                                          IExtensionContributes* point);
  virtual void OnFireExtensionEventAfter(const char* contributes_id, const char* event,
                                         const Variant* param, Variant* result,
                                         IExtensionContributes* point);
  // A point fires an event to one extension.
  virtual void OnFireP2PExtensionEventBefore(const char* contributes_id, const char* extension_id,
                                             const char* event, const Variant* param,
                                             Variant* result, IExtensionContributes* point);
  virtual void OnFireP2PExtensionEventAfter(const char* contributes_id, const char* extension_id,
                                            const char* event, const Variant* param,
                                            Variant* result, IExtensionContributes* point);
  // An extension sends a command.
  virtual void OnExecuteCommandBefore(IExtensionInterface* extension, const char* command_id,
                                      const Variant* param);
  virtual void OnExecuteCommandAfter(IExtensionInterface* extension, const char* command_id,
                                     const Variant* param);

  // An extension's handler runs.
  virtual void OnContributesEventBefore(IExtensionInterface* extension, const char* event,
                                        const Variant* param, Variant* result);
  virtual void OnContributesEventAfter(IExtensionInterface* extension, const char* event,
                                       const Variant* param, Variant* result);
  // A point's handler runs.
  virtual void OnExtensionCommandBefore(IExtensionContributes* point, const char* command_id,
                                        const Variant* param);
  virtual void OnExtensionCommandAfter(IExtensionContributes* point, const char* command_id,
                                       const Variant* param);
};

}  // namespace framework::extension
