/*
 * Shows a list of extensions as child views and keeps them in step with observable values for
 * reloading, adding, removing, taking and updating. The first list builds the content, which
 * chooses the parent of the item views; later lists are applied as a diff. The map items_ holds
 * one item per extension id, while data_ holds the latest list and gives the order. A taken item
 * leaves the map but keeps its view, so that adding it again can reattach that view. Building or
 * removing an item may free the container, hence the weak references.
 */
#include "framework/zxuiext/zx_contribute_container.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "base/log.h"
#include "framework/utility/variant_printing.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "zxui/foundation/view/zx_stacked_children.h"

namespace zxui::ext {
namespace {

constexpr auto IdOf = ExtensionItemProperties::ExtensionIdOf;

}  // namespace

KELMAR_DEFINE_MODIFIER_HOST(ContributeContainerModifier);

ContributeContainerView::ContributeContainerView(
    ZXValue<Variant> reload, ZXValue<Variant> data_source, ZXValue<Variant> add_extension,
    ZXValue<Variant> remove_extension, ZXValue<Variant> take_extension,
    ZXValue<Variant> update_extension, ContentBuilder content, ZXEnvironmentObject environment)
    : SingleChildNaturalView(
          ContributeContainerModifier(), [] {}, std::move(environment)),
      reload_(std::move(reload)),
      data_source_(std::move(data_source)),
      add_(std::move(add_extension)),
      remove_(std::move(remove_extension)),
      take_(std::move(take_extension)),
      update_(std::move(update_extension)),
      content_(std::move(content)) {}

void ContributeContainerView::OnCreate() {
  SingleChildNaturalView::OnCreate();
  // Widgets and their view models run in these steps, and may set the value again or free this
  // view.
  const base::WeakRef<View> alive = AsWeak();
  const auto follow = [&](ZXObservableObject& value, std::function<void(const Variant&)> step) {
    // With notify_now the step runs during AsObserver, so an earlier step may have freed this
    // view. The check of alive comes first because value is a member of it. The step gets its own
    // copy, which stays unchanged if it sets the value again.
    if (!alive || !value) return;
    value.AsObserver([step = std::move(step)](Variant copy) { step(copy); }, /*notify_now=*/true);
  };
  // Only stored here: data_ gives the index for a reattached view and the old side of the next
  // diff.
  follow(data_source_, [this](const Variant& list) { data_ = list; });
  follow(reload_, [this](const Variant& list) { Reload(list); });
  follow(update_, [this](const Variant& item) { UpdateExtension(item); });
  follow(add_, [this](const Variant& item) { AddExtension(item); });
  follow(remove_, [this](const Variant& item) { RemoveExtension(item, true); });
  follow(take_, [this](const Variant& item) { RemoveExtension(item, false); });
}

// Until the first list arrives there is no child, and that is no mistake.
void ContributeContainerView::OnContentViewConstructed() {
  if (GetChildrenCount() > 0) SingleChildNaturalView::OnContentViewConstructed();
}

MeasureResult ContributeContainerView::PerformMeasure(Measurable* child,
                                                      const Constraints& constraints) {
  return child ? WrapChild(*child, constraints) : Layout(0, 0);
}

double ContributeContainerView::PerformMeasureNegotiation(Measurable* child, NegotiationMode mode,
                                                          double size) {
  return child ? child->MeasureNegotiation(mode, size) : 0;
}

void ContributeContainerView::Reload(const Variant& list) {
  if (!list.IsArray()) {
    KLOG(kError) << "value is not an array: " << framework::VariantToString(list);
    return;
  }
  // While the parent of the items lives, only the differences are applied. Otherwise the content
  // is built anew, and items_ is cleared so that the old ids do not count as duplicates.
  if (items_parent_) return DiffUpdate(list);
  RemoveAllChildren();
  items_.clear();
  data_ = list;
  ConstructContainerContent();
}

void ContributeContainerView::ConstructContainerContent() {
  if (!content_) return;
  // The builder is copied because running it may free this view, and content_ with it.
  ConstructContent([this, content = content_] {
    content([this, alive = AsWeak()] {
      View* parent = Scope<View>::Current();
      if (!alive || !parent) return;
      items_parent_ = parent->AsWeak();
      UpdateContent();
    });
  });
}

void ContributeContainerView::UpdateContent() {
  const base::WeakRef<View> alive = AsWeak();
  // A copy, since building an item may replace data_ in the middle of the loop.
  const Variant list = data_;
  for (const Variant& item : list.AsArray()) {
    if (alive) UpdateItemContent(item);
  }
}

void ContributeContainerView::AddExtension(const Variant& item) {
  View* parent = GetChildAt(0);
  if (!parent) {
    KLOG(kError) << "no content to add to: " << IdOf(item);
  } else if (const Item taken = ExtensionViewItem::FindTaken(item)) {
    InsertExtensionItem(taken);
    taken->Reattach(this, parent, item, GetIndexOfExtensionItem(taken));
  } else if (const Item added = InsertExtensionItemFromParam(item)) {
    BuildInto(parent, added);
  } else {
    KLOG(kInfo) << "extension exists: " << IdOf(item);
  }
}

void ContributeContainerView::RemoveExtension(const Variant& item, bool destroy) {
  // The item leaves the map before its view is touched, which frees the id for a new item; the
  // local pointer keeps it alive during Remove.
  if (const Item shown = GetExtensionItemWithParam(item, /*erase=*/true))
    shown->Remove(this, destroy);
}

void ContributeContainerView::UpdateExtension(const Variant& item) {
  if (const Item shown = GetExtensionItemWithParam(item, /*erase=*/false)) {
    return shown->Update(this, item);
  }
  KLOG(kError) << "extension not found: " << ExtensionItemProperties(item).view_type();
}

void ContributeContainerView::DiffUpdate(const Variant& list) {
  const base::WeakRef<View> alive = AsWeak();
  // The steps below already see the new list in data_, while old_list still serves the delete
  // indexes.
  const Variant old_list = std::exchange(data_, list);
  ZXExtensionItemBuilder by_id;
  const auto diff = Algorithms::ZXDiff(old_list.AsArray(), list.AsArray(), &by_id,
                                       Algorithms::ZXDiffOption::kCompareByEquality);

  for (const int index : diff.deletes()) {
    // Of an id that was listed twice there is only one view.
    const Variant& item = old_list.At(index);
    // With a, a, b before and a, b now, a deleted second a is still found at index 0 of the new
    // list, so its view stays.
    if (diff.NewIndexFor(IdOf(item)) >= 0) continue;
    if (const Item gone = GetExtensionItemWithParam(item, /*erase=*/true)) gone->Remove(this, true);
    if (!alive) return;
  }
  for (const int index : diff.inserts()) {
    if (const Item added = InsertExtensionItemFromParam(list.At(index))) {
      BuildInto(items_parent_.get(), added);
      if (!alive) return;
    } else {
      KLOG(kError) << "extension exists: " << IdOf(list.At(index));
    }
  }
  if (!diff.moves().empty()) SortViewsLike(list);
}

void ContributeContainerView::UpdateItemContent(const Variant& item) {
  if (const Item added = InsertExtensionItemFromParam(item))
    added->Build(this, Scope<View>::Current());
}

ContributeContainerView::Item ContributeContainerView::GetExtensionItemWithParam(
    const Variant& item, bool erase) {
  const auto shown = items_.find(IdOf(item));
  if (shown == items_.end()) return nullptr;
  return erase ? items_.extract(shown).mapped() : shown->second;
}

ContributeContainerView::Item ContributeContainerView::InsertExtensionItem(Item item) {
  // Null tells the caller that the id is already shown; the item in the map is left as it was.
  return items_.try_emplace(item->properties().extension_id(), item).second ? item : nullptr;
}

ContributeContainerView::Item ContributeContainerView::InsertExtensionItemFromParam(
    const Variant& item) {
  return InsertExtensionItem(std::make_shared<ExtensionViewItem>(item));
}

void ContributeContainerView::BuildInto(View* parent, const Item& item) {
  if (!parent) return;
  ConstructContent([&] {
    // Makes parent the current view, which is where BuildWidget looks for the place to build.
    const Scope<View> scope(parent);
    item->Build(this, parent);
  });
}

void ContributeContainerView::SortViewsLike(const Variant& list) {
  // Counted by views, since an item may be listed twice or have none.
  std::unordered_set<View*> sorted;
  for (const Variant& listed : list.AsArray()) {
    const Item item = GetExtensionItemWithParam(listed, /*erase=*/false);
    View* view = item ? item->view() : nullptr;
    // For the list a, x, a, b, where x has no view, a moves to 0, x and the second a are skipped,
    // and b moves to 1.
    if (view && sorted.insert(view).second) view->MoveTo(static_cast<int>(sorted.size()) - 1);
  }
}

int ContributeContainerView::GetIndexOfExtensionItem(const Item& item) const {
  const VariantArray& list = data_.AsArray();
  const auto listed = std::ranges::find(list, item->properties().extension_id(), IdOf);
  // An unlisted item gives -1, which Attach passes on as it is.
  return listed != list.end() ? static_cast<int>(listed - list.begin()) : -1;
}

}  // namespace zxui::ext
