#pragma once

#include <memory>
#include <string>

#include "base/variant.h"

namespace framework {
class IExtensionInterface;
}

namespace framework::extension {

// The event with which a point asks its extensions for their items.
inline constexpr char kGetItemInfoEvent[] = "GetItemInfo";
// The command that answers it, with an item map that holds at least "extension_id".
inline constexpr char kOnGetItemInfoCommand[] = "OnGetItemInfo";
// The command with which an extension changes values of its item.
inline constexpr char kUpdateItemStatusCommand[] = "UpdateItemStatus";

// A live extension. It travels between points under the item key "extension_instance".
struct ExtensionInstance {
  std::shared_ptr<IExtensionInterface> extension;
  // The point that it was built for.
  std::string contributes_id;
};

// A named place of the host's user interface into which modules contribute extensions, each shown
// as one item. Hosts derive from ExtensionContributesImpl.
class IExtensionContributes {
 public:
  virtual ~IExtensionContributes() = default;

  virtual const char* GetContributesId() = 0;
  // A command from one of the point's extensions.
  virtual void OnExtensionCommand(const char* command_id, const Variant* param) = 0;

  // Builds one more extension and adds its item. "contributes_id" and "zxui_mode" are written into
  // `params`, which the extension is activated with.
  virtual void LoadExtension(const char* extension_id, Variant* params = nullptr) = 0;
  // Removes the extension's item and, with `unactivate`, ends the extension too.
  virtual void UnLoadExtension(const char* extension_id, bool unactivate) = 0;

  // Takes an item out. Unless it is discarded, returns it with its live extension, to be given to
  // AddExtensionItem of any point or to DestroyExtensionItem.
  virtual Variant RemoveExtensionItem(const char* extension_id, bool discard) = 0;
  virtual void AddExtensionItem(Variant item) = 0;
  // Needs an item that holds "contributes_id".
  virtual void DestroyExtensionItem(Variant item) = 0;
};

}  // namespace framework::extension
