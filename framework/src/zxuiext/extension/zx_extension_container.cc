/*
 * Builds, updates, detaches and reattaches the view of one extension, and parks items that were
 * taken out of a container. Remove either frees the view or parks the item in a shared registry;
 * FindTaken finds it there, and Attach takes it out again. A container that is a
 * ContributeContainerDelegate handles building, attaching and detaching itself. Items hold their
 * views weakly and must be owned by a shared_ptr.
 */
#include "framework/zxuiext/zx_extension_container.h"

#include <map>

#include "base/log.h"
#include "base/scope_singleton.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxuiext/zx_module_runtime.h"
#include "framework/zxuiext/zx_view_model_descriptor.h"

namespace zxui::ext {
namespace {

// The items that were taken out of a container. It answers for their views, which no tree holds.
class TakenItemRegistry {
 public:
  using Item = std::shared_ptr<ExtensionViewItem>;

  static TakenItemRegistry& Get() {
    static base::ScopeSingleton<TakenItemRegistry> instance;
    return *instance.Get();
  }

  ~TakenItemRegistry() {
    // The map is emptied first, so that code run while a view is freed does not meet a map that is
    // being walked.
    for (const auto& [key, item] : std::exchange(items_, {})) Discard(item);
  }

  // The stored key is checked against a fresh one. If an extension at address p dies, its item
  // stays under p, but its key now has a null pointer and its id, so a new extension at p does not
  // get the old view.
  Item Find(const Variant& map) const {
    const Key key = KeyOf(map);
    const auto parked = items_.find(key);
    // A new extension may lie at the address of one that has died.
    const bool is_same = parked != items_.end() && KeyOf(parked->second->properties().raw()) == key;
    return is_same ? parked->second : nullptr;
  }

  void Park(const Item& item) {
    // For a new key the old value is null, which Discard ignores. Another item under the same key
    // loses its place and its view is freed; parking the same item twice changes nothing.
    const Item replaced = std::exchange(items_[KeyOf(item->properties().raw())], item);
    if (replaced != item) Discard(replaced);
  }

  void Take(const Item& item) {
    // Searched by item and not by key, since the key changes when the extension dies.
    std::erase_if(items_, [&](const auto& parked) { return parked.second == item; });
  }

 private:
  // The extension or, for an item without a living one, its id.
  using Key = std::pair<void*, std::string>;

  static Key KeyOf(const Variant& map) {
    void* extension = ExtensionItemProperties::ExtensionPtrOf(map);
    return {extension, extension ? std::string() : ExtensionItemProperties::ExtensionIdOf(map)};
  }

  static void Discard(const Item& item) {
    // A view that has a parent belongs to that tree and is left alone.
    if (View* view = item ? item->view() : nullptr; view && !view->GetParentView()) ZXFree(view);
  }

  std::map<Key, Item> items_;
};

}  // namespace

void* ExtensionItemProperties::ExtensionPtrOf(const Variant& item) {
  // The lock ends with this statement, so the pointer keeps nothing alive and serves only to tell
  // extensions apart. It is null once the extension has died.
  return item["extension_ptr"].AsAnyWeak().lock().get();
}

std::shared_ptr<ExtensionViewItem> ExtensionViewItem::FindTaken(const Variant& item) {
  return TakenItemRegistry::Get().Find(item);
}

void ExtensionViewItem::Build(View* container, View* parent) {
  const auto self = shared_from_this();
  if (auto* delegate = dynamic_cast<ContributeContainerDelegate*>(container)) {
    return delegate->BuildExtensionView(parent, properties_,
                                        [self] { return self->BuildWidget(); });
  }
  const Scope<View> scope(parent);
  BuildWidget();
}

void ExtensionViewItem::Update(View*, const Variant& item) {
  properties_ = ExtensionItemProperties(item);
  KLOG(kTrace) << "extension_id: " << properties_.extension_id()
               << "visible = " << int{properties_.visible()};
  // An update changes only the visibility of the existing view; the widget is not built again.
  if (view_) view_->MarkHidden(!properties_.visible());
}

void ExtensionViewItem::Attach(View* container, View* parent, int index) {
  const auto self = shared_from_this();
  TakenItemRegistry::Get().Take(self);
  if (!view_) return;
  // An index at which no child stands becomes -1: with 3 children, 2 is kept and 3 turns into -1.
  if (index < 0 || std::cmp_greater_equal(index, parent->GetChildrenCount())) index = -1;
  auto* delegate = dynamic_cast<ContributeContainerDelegate*>(container);
  delegate ? delegate->AttachExtensionView(parent, view(), properties_, index)
           : view_->Attach(parent, index);
}

void ExtensionViewItem::Reattach(View* container, View* parent, const Variant& item, int index) {
  // Set before Attach, which hands the properties to the delegate.
  properties_ = ExtensionItemProperties(item);
  Attach(container, parent, index);
}

void ExtensionViewItem::Remove(View* container, bool destroy) {
  const auto self = shared_from_this();
  if (auto* delegate = dynamic_cast<ContributeContainerDelegate*>(container); delegate && view_) {
    delegate->DetachExtensionView(container, view(), properties_);
  } else if (view_) {
    view_->Detach();
  }
  // The view is detached by now, as Discard frees only views without a parent. It is read again
  // through the weak reference, in case detaching ended it.
  destroy ? ZXFree(view()) : TakenItemRegistry::Get().Park(self);
}

View* ExtensionViewItem::BuildWidget() {
  View* scope = Scope<View>::Current();
  const base::WeakRef<View> parent = scope ? scope->AsWeak() : base::WeakRef<View>();
  const uint32_t children_before = parent ? parent->GetChildrenCount() : 0;
  ZXModuleRuntime::BuildWidgetWithViewScope(
      properties_.view_type(), [this](auto* runtime) -> Variant {
        const ViewModelDescriptor descriptor{properties_.vm_type(), runtime, properties_.raw()};
        return VariantMap{{ViewModelDescriptor::kWidgetArgument, descriptor.ToVariant()}};
      });
  if (!parent || parent->GetChildrenCount() <= children_before) {
    KLOG(kError) << "check children view why create too few";
    return nullptr;
  }
  // The widget's view is taken to be the last child added: if the parent had 2 children and now
  // has 3, it is the one at index 2. The count check above keeps an older sibling from being
  // mistaken for it.
  view_ = parent->GetChildAt(parent->GetChildrenCount() - 1)->AsWeak();
  view_->MarkHidden(!properties_.visible());
  return view();
}

}  // namespace zxui::ext
