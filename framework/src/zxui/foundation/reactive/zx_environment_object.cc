/*
 * Keeps shared objects in a map by type name, at most one for each name. A ZXEnvironmentItem
 * carries a single name and object into the map through Add and out of it through Remove. The map
 * and the callbacks live in a context that is made on first need, so the read paths have to cope
 * with a null one.
 */
#include "framework/zxui/foundation/reactive/zx_environment_object.h"

#include <map>

#include "base/log.h"

namespace {

struct ZXEnvironmentItemContext final : ZXContext {
  ZXEnvironmentItemContext(std::string type_name, std::shared_ptr<void> data)
      : type_name(std::move(type_name)), data(std::move(data)) {}

  const std::string type_name;
  const std::shared_ptr<void> data;
};

struct ZXEnvironmentObjectContext final : ZXContext {
  // The transparent comparator lets Has and Get search with a string_view without building a
  // string.
  std::map<std::string, std::shared_ptr<void>, std::less<>> items;
  ZXEnvironmentCallbacks* callbacks = nullptr;
};

using Context = ZXEnvironmentObjectContext;

}  // namespace

ZXEnvironmentItem::ZXEnvironmentItem(std::string type_name, std::shared_ptr<void> data)
    : ZXContextObject(new ZXEnvironmentItemContext(std::move(type_name), std::move(data))) {}

std::shared_ptr<void> ZXEnvironmentItem::data() const {
  return IsContextNull() ? nullptr : GetContext<ZXEnvironmentItemContext>()->data;
}

ZXEnvironmentObject::ZXEnvironmentObject() = default;
ZXEnvironmentObject::ZXEnvironmentObject(ZXEnvironmentObject&& other) noexcept = default;
ZXEnvironmentObject& ZXEnvironmentObject::operator=(ZXEnvironmentObject&& other) noexcept = default;
ZXEnvironmentObject::~ZXEnvironmentObject() = default;

bool ZXEnvironmentObject::Add(ZXEnvironmentItem&& item) {
  const auto* entry = item.GetContext<ZXEnvironmentItemContext>();
  if (!entry) return false;
  if (IsContextNull()) ResetContext(new Context);
  // try_emplace leaves an existing entry alone: the first object of a type stays, and the later
  // one is refused.
  if (GetContext<Context>()->items.try_emplace(entry->type_name, entry->data).second) return true;
  KLOG(kError) << "The same type of item already exist, please check!";
  return false;
}

void ZXEnvironmentObject::AddAll(ZXEnvironmentObject&& other) {
  if (other.IsContextNull()) return;
  // The map is taken out whole, which leaves `other` without items but with its callbacks. Entries
  // whose type is already here are logged and dropped.
  for (auto& [type_name, data] : std::exchange(other.GetContext<Context>()->items, {})) {
    Add({type_name, std::move(data)});
  }
}

ZXEnvironmentObject ZXEnvironmentObject::With(ZXEnvironmentItem&& item) && {
  // The result of Add is not passed on, so a refused duplicate shows only in the log.
  Add(std::move(item));
  return std::move(*this);
}

bool ZXEnvironmentObject::Has(std::string_view type_name) const {
  return !IsContextNull() && GetContext<Context>()->items.contains(type_name);
}

std::shared_ptr<void> ZXEnvironmentObject::Get(std::string_view type_name) const {
  const Context* context = GetContext<Context>();
  if (!context) return nullptr;
  const auto found = context->items.find(type_name);
  return found == context->items.end() ? nullptr : found->second;
}

ZXEnvironmentItem ZXEnvironmentObject::Remove(std::string_view type_name) {
  if (!Has(type_name)) return {};
  // The check above ensures that extract finds a node, as an empty one has no key to read. A node
  // also gives up its key for moving, which an entry inside the map does not.
  const auto entry = GetContext<Context>()->items.extract(std::string(type_name));
  return {std::move(entry.key()), std::move(entry.mapped())};
}

void ZXEnvironmentObject::SetEnvironmentCallbacks(ZXEnvironmentCallbacks* callbacks) {
  if (IsContextNull()) ResetContext(new Context);
  // The pointer is not owned, so the callbacks must outlive their use here or be replaced, with
  // null to switch them off.
  GetContext<Context>()->callbacks = callbacks;
}

void ZXEnvironmentObject::AttachEnvironmentOwner(zxui::View* owner) {
  const Context* context = GetContext<Context>();
  if (context && context->callbacks) context->callbacks->OnEnvironmentOwnerAttached(owner);
}
