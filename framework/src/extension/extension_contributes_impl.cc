#include "framework/extension/extension_contributes_impl.h"

#include <algorithm>

#include "base/log.h"
#include "extension/extension_keys.h"
#include "extension/extension_service_impl.h"
#include "framework/extension/extension_interceptor.h"
#include "framework/utility/variant_printing.h"
#include "module/c_string.h"

namespace framework::extension {
namespace {

ExtensionService& Service() { return *ExtensionService::GetInstance(); }

std::string ExtensionIdOf(const Variant& item) { return item.GetString(keys::kExtensionId); }

enum class Merge { kNewKeysOnly, kOverwrite };

// Returns whether `item` changed.
bool MergeInto(Variant& item, const Variant values, Merge merge) {
  bool changed = false;
  for (const auto& [key, value] : values.AsMap()) {
    if (item.Has(key) && (merge == Merge::kNewKeysOnly || item.Get(key) == value)) continue;
    item.Set(key, value);
    changed = true;
  }
  return changed;
}

}  // namespace

ExtensionContributesImpl::ExtensionContributesImpl(std::string contributes_id, ContributesMode mode)
    : contributes_id_(std::move(contributes_id)), mode_(mode) {
  command_handlers_[kOnGetItemInfoCommand] = &ExtensionContributesImpl::OnGetItemInfo;
  command_handlers_[kUpdateItemStatusCommand] = &ExtensionContributesImpl::OnUpdateItemStatus;
}

const char* ExtensionContributesImpl::GetContributesId() { return contributes_id_.c_str(); }

void ExtensionContributesImpl::SetContributesId(std::string contributes_id) {
  contributes_id_ = std::move(contributes_id);
}

void ExtensionContributesImpl::ActivateExtensions(Variant* params) {
  Variant own_params;
  Service().ActivateExtensions(this, GetHostView(),
                               &WithActivationKeys(params ? *params : own_params));
}

void ExtensionContributesImpl::UnActivateExtensions() {
  const auto alive = lifetime_.Watch();
  Service().UnActivateExtensions(this);
  if (alive) data_source_ = Variant(VariantType::kArray);
}

void ExtensionContributesImpl::UpdateContributesDataSource() {
  const auto alive = lifetime_.Watch();
  const Variant request = MakeItemRequest();
  FireExtensionEvent(kGetItemInfoEvent, &request, nullptr);
  if (alive) SortContributesDataSource();
  if (alive) OnContributesChildrenView(false);
}

void ExtensionContributesImpl::LoadExtension(const char* extension_id, Variant* params) {
  const auto alive = lifetime_.Watch();
  const std::string id = FromCString(extension_id);
  Variant own_params;
  Service().ActivateExtension(this, id, GetHostView(),
                              &WithActivationKeys(params ? *params : own_params));
  if (!alive) return;

  Variant request = MakeItemRequest();
  if (params) request.Set(keys::kExtraData, params->Get(keys::kExtraData));
  FireP2PExtensionEvent(id, kGetItemInfoEvent, &request, nullptr);
  if (alive) SortContributesDataSource();
  if (!alive) return;

  const int position = FindExtensionInfo(id);
  if (position == kNotFound) {
    KLOG(kError) << "load extension failed! no find! this = " << this << ", extension_id = " << id;
    return;
  }
  Variant item = data_source_.At(position);
  if (params) item.Set(keys::kLoadParams, *params);
  OnAddItemView(&item);
}

void ExtensionContributesImpl::UnLoadExtension(const char* extension_id, bool unactivate) {
  const auto alive = lifetime_.Watch();
  const std::string id = FromCString(extension_id);
  if (unactivate) Service().UnActivateExtension(this, id);
  if (!alive) return;

  const int position = FindExtensionInfo(id);
  if (position == kNotFound) return;
  const Variant item = EraseExtensionDataSource(position);
  if (alive) OnRemoveItem(&item);
}

Variant ExtensionContributesImpl::RemoveExtensionItem(const char* extension_id, bool discard) {
  const auto alive = lifetime_.Watch();
  const auto instance = Service().RemoveExtensionFromMap(this, extension_id);
  const int position = FindExtensionInfo(FromCString(extension_id));
  if (position == kNotFound) return {};

  Variant item = EraseExtensionDataSource(position);
  if (discard) {
    if (alive) OnRemoveItem(&item);
    return {};
  }
  if (alive) OnTakeItem(&item);
  item.Set(keys::kExtensionInstance, instance);
  return item;
}

void ExtensionContributesImpl::AddExtensionItem(Variant item) {
  auto instance = item.Get(keys::kExtensionInstance).AsShared<ExtensionInstance>();
  if (!instance || !instance->extension) {
    KLOG(kError) << "has no extension_instance:" << VariantToString(item);
    return;
  }
  const auto alive = lifetime_.Watch();
  Service().AddExtensionToMap(this, std::move(instance));
  item.Remove(keys::kExtensionInstance);
  AddExtensionDataSource(item);
  if (alive) SortContributesDataSource();
  if (alive) OnContributesDataSourceChanged();
  if (!alive) return;

  const int position = FindExtensionInfo(ExtensionIdOf(item));
  if (position == kNotFound) {
    KLOG(kError) << "no find extension_instance:" << VariantToString(item);
    return;
  }
  Variant added = data_source_.At(position);
  added.Set(keys::kIndex, position);
  KLOG(kTrace) << "children data :" << VariantToString(data_source_);
  OnAddItemView(&added);
}

void ExtensionContributesImpl::DestroyExtensionItem(Variant item) {
  if (!item.Has(keys::kContributesId) || !item.Has(keys::kExtensionId) ||
      !item.Has(keys::kExtensionInstance)) {
    KLOG(kError) << "parameter item_info is invalid, parameter is:" << VariantToString(item);
    return;
  }
  const std::string id = ExtensionIdOf(item);
  if (FindExtensionInfo(id) != kNotFound) {
    KLOG(kError) << "data source should not has the extension which id is:" << id;
    return;
  }
  const auto alive = lifetime_.Watch();
  Service().UnActivateExtension(this, id);
  if (alive) OnDestroyTakenItem(&item);
}

void ExtensionContributesImpl::FireExtensionEvent(const std::string& event, const Variant* param,
                                                  Variant* result) {
  Service().FireExtensionEvent(this, event.c_str(), param, result);
}

void ExtensionContributesImpl::FireP2PExtensionEvent(const std::string& extension_id,
                                                     const std::string& event, const Variant* param,
                                                     Variant* result) {
  Service().FireP2PExtensionEvent(this, extension_id.c_str(), event.c_str(), param, result);
}

void ExtensionContributesImpl::RegisterCommandHandler(const std::string& command_id,
                                                      CommandHandler handler) {
  command_handlers_[command_id] = std::move(handler);
}

void ExtensionContributesImpl::UnRegisterCommandHandler(const std::string& command_id) {
  if (command_handlers_.erase(command_id) == 0) KLOG(kInfo) << "unknown command_id " << command_id;
}

void ExtensionContributesImpl::OnExtensionCommand(const char* command_id, const Variant* param) {
  const auto found = command_handlers_.find(FromCString(command_id));
  if (found == command_handlers_.end()) {
    KLOG(kInfo) << "unknown command_id " << command_id;
    return;
  }
  const auto handler = found->second;
  const auto alive = lifetime_.Watch();
  const auto interceptor = Service().GetExtensionInterceptor().lock();
  if (interceptor) interceptor->OnExtensionCommandBefore(this, command_id, param);
  if (!alive) return;

  if (const auto* built_in = std::get_if<BuiltInHandler>(&handler)) {
    std::invoke(*built_in, this, param);
  } else if (const auto& registered = std::get<CommandHandler>(handler)) {
    registered(param);
  }
  if (interceptor && alive) interceptor->OnExtensionCommandAfter(this, command_id, param);
}

void ExtensionContributesImpl::OnGetItemInfo(const Variant* info) {
  if (!info || !info->IsMap()) {
    KLOG(kError) << "param is not map";
    return;
  }
  const std::string id = ExtensionIdOf(*info);
  if (id.empty()) {
    KLOG(kError) << "id is not set";
    return;
  }
  KLOG(kTrace) << "contributes: " << contributes_id_ << " extension: " << id;
  AddExtensionDataSource(*info);
}

void ExtensionContributesImpl::OnUpdateItemStatus(const Variant* status) {
  const int position = status ? FindExtensionInfo(ExtensionIdOf(*status)) : kNotFound;
  if (position == kNotFound) return;
  Variant item = data_source_.At(position);
  if (!MergeInto(item, *status, Merge::kOverwrite)) return;
  data_source_.MutableArray()[position] = item;
  OnUpdateItem(&item);
}

void ExtensionContributesImpl::AddExtensionDataSource(const Variant& item) {
  const int position = FindExtensionInfo(ExtensionIdOf(item));
  if (position == kNotFound) {
    data_source_.Add(item);
  } else if (!MergeInto(data_source_.MutableArray()[position], item, Merge::kNewKeysOnly)) {
    return;
  }
  OnContributesDataSourceChanged();
}

Variant ExtensionContributesImpl::EraseExtensionDataSource(int position) {
  VariantArray& items = data_source_.MutableArray();
  Variant item = std::move(items[position]);
  items.erase(items.begin() + position);
  OnContributesDataSourceChanged();
  return item;
}

int ExtensionContributesImpl::FindExtensionInfo(const std::string& extension_id) const {
  const VariantArray& items = data_source_.AsArray();
  const auto found = std::ranges::find(items, extension_id, ExtensionIdOf);
  return found == items.end() ? kNotFound : static_cast<int>(found - items.begin());
}

void ExtensionContributesImpl::SortByExtensionsId(const std::vector<std::string>& extension_ids) {
  const auto rank = [&](const Variant& item) {
    return std::ranges::find(extension_ids, ExtensionIdOf(item));
  };
  std::ranges::stable_sort(data_source_.MutableArray(), {}, rank);
}

Variant& ExtensionContributesImpl::WithActivationKeys(Variant& params) const {
  params.Set(keys::kContributesId, contributes_id_);
  params.Set(keys::kZxuiMode, zxui_mode_);
  return params;
}

Variant ExtensionContributesImpl::MakeItemRequest() {
  return VariantMap{{keys::kParentView, GetHostView()}, {keys::kContributesMode, mode_}};
}

}  // namespace framework::extension
