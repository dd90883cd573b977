#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "base/lifetime.h"
#include "framework/extension/extension_contributes.h"

namespace framework::extension {

// How a point presents its items. The values are the host's own: they are only passed on to the
// extensions, as "contributes_mode".
enum class ContributesMode : int32_t { kDefault = 0 };

// The base of a host's contributes points. It keeps one item map for each extension shown, and
// reports every change through hooks in which the host makes, updates and drops the items' views.
//
// Start a point with ActivateExtensions and UpdateContributesDataSource. Call UnActivateExtensions
// before destroying it. A copy has the items and handlers of its source, but not its extensions.
class ExtensionContributesImpl : public IExtensionContributes {
 public:
  using CommandHandler = std::function<void(const Variant* param)>;

  explicit ExtensionContributesImpl(std::string contributes_id,
                                    ContributesMode mode = ContributesMode::kDefault);

  const char* GetContributesId() override;
  void OnExtensionCommand(const char* command_id, const Variant* param) override;
  void LoadExtension(const char* extension_id, Variant* params = nullptr) override;
  void UnLoadExtension(const char* extension_id, bool unactivate) override;
  Variant RemoveExtensionItem(const char* extension_id, bool discard) override;
  void AddExtensionItem(Variant item) override;
  void DestroyExtensionItem(Variant item) override;

  // Ends every extension and empties the data source, without calling a hook.
  virtual void UnActivateExtensions();

  void SetContributesId(std::string contributes_id);
  // Sends an event to all of the point's extensions, or to one.
  void FireExtensionEvent(const std::string& event, const Variant* param, Variant* result);
  void FireP2PExtensionEvent(const std::string& extension_id, const std::string& event,
                             const Variant* param, Variant* result);
  // A command has one handler; a new one replaces it, even one of the two built-in ones.
  void RegisterCommandHandler(const std::string& command_id, CommandHandler handler);
  void UnRegisterCommandHandler(const std::string& command_id);

  // The handle of the hosting view, which the extensions are given.
  virtual int64_t GetHostView() = 0;

  // The time to order the items, with SortByExtensionsId.
  virtual void SortContributesDataSource() {}
  // Items came or went, or one gained keys.
  virtual void OnContributesDataSourceChanged() {}
  // All items are collected: the time to build their views.
  virtual void OnContributesChildrenView(bool) {}
  // An item came from LoadExtension, with "load_params", or from AddExtensionItem, with "Index".
  virtual void OnAddItemView(const Variant* /*item*/) {}
  // An extension changed values of its item.
  virtual void OnUpdateItem(const Variant* /*item*/) {}
  // An item was taken out, to live on elsewhere.
  virtual void OnTakeItem(const Variant* /*item*/) {}
  // An item was unloaded or discarded.
  virtual void OnRemoveItem(const Variant* /*item*/) {}
  // An item that was taken will not be added anywhere.
  virtual void OnDestroyTakenItem(const Variant* /*item*/) {}

 protected:
  static constexpr int kNotFound = -1;

  // Builds every extension registered for the point's id, loading its module when needed.
  // "contributes_id" and "zxui_mode" are written into `params`, which they are activated with.
  void ActivateExtensions(Variant* params = nullptr);
  // Asks every extension for its item.
  void UpdateContributesDataSource();
  // The position of the extension's item in the data source, or kNotFound.
  int FindExtensionInfo(const std::string& extension_id) const;
  // Puts the items in the order of the ids, with all others behind them.
  void SortByExtensionsId(const std::vector<std::string>& extension_ids);
  // Handles "UpdateItemStatus".
  virtual void OnUpdateItemStatus(const Variant* status);

  // An array of the item maps, in display order.
  const Variant& data_source() const { return data_source_; }
  // Whether the items are shown with toolkit views. Extensions learn it when they are built.
  void set_zxui_mode(bool zxui_mode) { zxui_mode_ = zxui_mode; }

 private:
  // Not bound to an object, so that a copy of the table acts on the point that holds it.
  using BuiltInHandler = void (ExtensionContributesImpl::*)(const Variant*);

  Variant& WithActivationKeys(Variant& params) const;
  Variant MakeItemRequest();
  void OnGetItemInfo(const Variant* info);
  void AddExtensionDataSource(const Variant& item);
  // Returns the item.
  Variant EraseExtensionDataSource(int position);

  std::string contributes_id_;
  std::map<std::string, std::variant<BuiltInHandler, CommandHandler>> command_handlers_;
  Variant data_source_{VariantType::kArray};
  ContributesMode mode_;
  bool zxui_mode_ = false;
  base::Lifetime lifetime_;
};

}  // namespace framework::extension
