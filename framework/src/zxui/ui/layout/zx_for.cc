/*
 * Builds children of the current parent from an observable array and keeps them in step with it. A
 * subscription, owned by the parent's environment, applies each change either by rebuilding all
 * children or by comparing the old and new arrays and reusing views. Changes that come while the
 * parent is detached, or while another is being applied, are held back and merged. Content is
 * client code that may free the parent, so the parent is held weakly and checked again after such
 * calls.
 */
#include "framework/zxui/ui/layout/zx_for.h"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/log.h"
#include "framework/utility/variant_printing.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/ui/layout/zx_spacer.h"
#include "zxui/ui/layout/zx_child_order.h"

namespace zxui {
namespace {

// An expansion stands in for its parent's own code, and so removes children the way that would.
struct ParentOperations : View {
  using View::DetachAndAsyncDestroyAllChildren;
  using View::DetachAndAsyncDestroyChild;
};

// Follows an array on behalf of a parent, whose environment owns it.
class ArraySubscription : public std::enable_shared_from_this<ArraySubscription> {
 public:
  // The parent's environment owns this object, so a strong reference back would keep both alive.
  ArraySubscription(View& parent, ZXObservableObject array)
      : parent_(parent.AsWeak()), array_(std::move(array)) {}
  virtual ~ArraySubscription() = default;

  // Separate from the constructor because weak_from_this works only once a shared pointer owns the
  // object, and because Apply is virtual and must reach the derived class.
  void Start() {
    // Catches up on changes held back while the parent was detached. The weak capture keeps this
    // callback from prolonging the life of the subscription.
    parent_->OnAttached([weak = weak_from_this()](View*, const Variant*) {
      if (const auto self = weak.lock()) self->ApplyPending();
    });
    array_.AsObserver([this](const Variant&) { OnChange(); }, true);
  }

 protected:
  // Runs client code, which may free the parent.
  virtual void Apply(const Variant& array) = 0;

  const base::WeakRef<View> parent_;

 private:
  // The first value is applied even to a parent without an owner, so that there is content from
  // the start. Later ones wait for the parent to be attached: three changes in the meantime lead
  // to one Apply, with the latest array.
  void OnChange() {
    pending_ = true;
    if (std::exchange(first_, false) || (parent_ && parent_->owner())) ApplyPending();
  }

  // A change that the content makes while it is built is applied after the one under way.
  void ApplyPending() {
    // A nested call leaves `pending_` set and returns, and the loop of the outer call picks it up.
    // If content changes the array twice during one Apply, a single further Apply follows with the
    // final value.
    if (std::exchange(applying_, true)) return;
    // Apply may free the parent and with it the environment's reference to this object. Without
    // this one, the lines after it would use freed memory.
    const auto self = shared_from_this();
    while (parent_ && std::exchange(pending_, false)) Apply(Variant(array_.Value()));
    applying_ = false;
  }

  ZXObservableObject array_;
  bool first_ = true;
  bool pending_ = false;
  bool applying_ = false;
};

class ZXForSubscription final : public ArraySubscription {
 public:
  ZXForSubscription(View& parent, ZXObservableObject array,
                    std::function<void(const Variant&)> content)
      : ArraySubscription(parent, std::move(array)), content_(std::move(content)) {}

 private:
  // Takes out all children of the parent, including any that were not built from this array,
  // before it builds again.
  void Apply(const Variant& array) override {
    (parent_.get()->*&ParentOperations::DetachAndAsyncDestroyAllChildren)();
    // Makes the parent current, so that the views which content builds become its children.
    const Scope<View> scope(parent_.get());
    if (parent_ && content_) content_(array);
  }

  const std::function<void(const Variant&)> content_;
};

// Records are copied from list to list, and the copies share one observable: setting `data` on a
// copy reaches the content that was built with it. The view is held weakly, as it may be destroyed
// elsewhere.
struct ZXForItemRecord {
  base::WeakRef<View> view;
  framework::MutableObservable data;
  int type;
};

// Unused views by type.
using ZXForItemPool = std::unordered_map<int, std::vector<ZXForItemRecord>>;

// Takes the record added last and drops those on the way whose view is gone. A result therefore
// has a live view.
std::optional<ZXForItemRecord> Take(ZXForItemPool& pool, int type) {
  std::vector<ZXForItemRecord>& records = pool[type];
  while (!records.empty()) {
    ZXForItemRecord record = std::move(records.back());
    records.pop_back();
    if (record.view) return record;
  }
  return std::nullopt;
}

// For each new index the old one of the same item, or -1 for a new item.
std::vector<int> OldIndices(const Algorithms::ZXDiffResult& diff, size_t old_size,
                            size_t new_size) {
  // Going from a, b, c, d to a, c, x, b deletes 3, inserts 2 and moves 1 to 3. The move sets the
  // last entry, a gets 0, c skips the taken 1 and gets 2, and x stays -1, which makes 0, 2, -1, 1.
  std::vector<int> old_indices(new_size, -1);
  std::vector<bool> taken(old_size);
  for (const int index : diff.deletes()) taken[index] = true;
  for (const auto& [from, to] : diff.moves()) {
    old_indices[to] = from;
    taken[from] = true;
  }
  // The items that neither came, went nor moved are in the same order in both arrays.
  size_t next = 0;
  for (int index = 0; index < std::ssize(old_indices); ++index) {
    if (old_indices[index] >= 0 || diff.inserts().contains(index)) continue;
    while (next < old_size && taken[next]) ++next;
    // No old item is left to pair with. The remaining entries stay -1, so their items are treated
    // as new.
    if (next == old_size) {
      KLOG(kError) << "Unexpected diff for ZXFor";
      break;
    }
    old_indices[index] = static_cast<int>(next++);
  }
  return old_indices;
}

// Applies a change in a fixed order: sort out the deleted items, carry over or create a record for
// each new index, release what was not reused, then put the views in order.
class ZXForIncrementalSubscription final : public ArraySubscription {
 public:
  ZXForIncrementalSubscription(View& parent, ZXObservableObject array,
                               std::function<void(ZXObservableObject, int)> content,
                               std::unique_ptr<ZXForItemBuilder> builder, uint64_t recycle_capacity)
      : ArraySubscription(parent, std::move(array)),
        content_(std::move(content)),
        item_builder_(std::move(builder)),
        recycle_capacity_(recycle_capacity) {}

  // Recycled views are detached, so no parent would destroy them. Those in `removed_` are still
  // children and are left to the parent.
  ~ZXForIncrementalSubscription() override {
    for (const auto& [type, records] : recycled_) {
      for (const ZXForItemRecord& record : records) ZXFree(record.view.get());
    }
  }

 private:
  void Apply(const Variant& array) override {
    // Returns before any state is touched, so the views and the last good array still belong
    // together.
    if (!array.IsArray()) {
      KLOG(kError) << "value is not an array: " << framework::VariantToString(array);
      return;
    }
    const Variant old_array = std::exchange(last_array_, array);
    const std::vector<ZXForItemRecord> old_items = std::exchange(items_, {});
    const auto diff = Algorithms::ZXDiff(old_array.AsArray(), array.AsArray(), item_builder_.get(),
                                         Algorithms::ZXDiffOption::kCompareByEquality);
    // Filled before anything is created, so a new item can take over a view removed by the same
    // change. Replacing one item by another of the same type just gives the view new data, without
    // detaching it.
    for (const int index : diff.deletes())
      removed_[old_items[index].type].push_back(old_items[index]);

    const std::vector<int> old_indices = OldIndices(diff, old_items.size(), array.Size());
    // Creating an item runs client code, so the parent is checked before each step.
    for (int index = 0; index < std::ssize(old_indices) && parent_; ++index) {
      const int old_index = old_indices[index];
      if (old_index < 0) {
        items_.push_back(Create(array.At(index)));
        continue;
      }
      items_.push_back(old_items[old_index]);
      // Updates are looked up by the new index. Items that did not change are not set again, which
      // spares their content a notification.
      if (diff.updates().contains(index)) items_.back().data.Set(array.At(index));
    }
    // Has to follow the loop, which draws on `removed_`, and precede the ordering, which then has
    // fewer children to deal with.
    ReleaseRemoved();
    if (parent_) Reorder();
  }

  // Tries the cheapest source first: a view that is still a child, then a recycled one that must
  // be attached again, and last a newly built one.
  ZXForItemRecord Create(const Variant& item) {
    const int type = item_builder_->ItemType(item);
    std::optional<ZXForItemRecord> record = Take(removed_, type);
    if (!record && (record = Take(recycled_, type))) record->view->Attach(parent_.get());
    if (!record) return Build(item, type);
    const auto snap_to_new_data = MakeStateScope();
    record->data.Set(item);
    return *record;
  }

  ZXForItemRecord Build(const Variant& item, int type) {
    ZXForItemRecord record{{}, framework::MutableObservable(item), type};
    const Scope<View> scope(parent_.get());
    // Noted before content runs, because new views are added at the end and the one built for this
    // item is found by this index.
    const uint32_t position = parent_->GetChildrenCount();
    if (content_) content_(record.data.AsWeakObservable(), type);
    // The record has no view then, and the loop in Apply stops at its next check.
    if (!parent_) return record;

    if (parent_->GetChildrenCount() > position + 1) {
      KLOG(kError) << "more than one view is built on ZXFor content";
    } else if (parent_->GetChildrenCount() <= position) {
      // A spacer stands in, so that the index below is valid and each element has a view.
      KLOG(kError) << "No view is built on ZXFor content";
      while (parent_->GetChildrenCount() <= position) ZXSpacer(SpacerModifier());
    }
    record.view = parent_->GetChildAt(position)->AsWeak();
    return record;
  }

  void ReleaseRemoved() {
    // Empties the member first, so that the next change starts with no leftovers.
    for (const auto& [type, records] : std::exchange(removed_, {})) {
      for (const ZXForItemRecord& record : records) {
        if (!record.view || !parent_) continue;
        // The limit counts for each type: with a capacity of 2 and three types, up to 6 views are
        // kept. A capacity of 0 destroys every view that is not reused at once.
        if (recycled_[type].size() < recycle_capacity_) {
          recycled_[type].push_back(record);
          record.view->Detach(false);
        } else {
          (parent_.get()->*&ParentOperations::DetachAndAsyncDestroyChild)(record.view.get());
        }
      }
    }
  }

  // Passes on just the views that are still children of this parent, as OrderLastChildren
  // requires. Other children of the parent end up before them.
  void Reorder() const {
    std::vector<View*> views;
    for (const ZXForItemRecord& record : items_) {
      View* view = record.view.get();
      if (view && view->GetParentView() == parent_.get()) views.push_back(view);
    }
    OrderLastChildren(*parent_.get(), views);
  }

  const std::function<void(ZXObservableObject, int)> content_;
  const std::unique_ptr<ZXForItemBuilder> item_builder_;
  const uint64_t recycle_capacity_;
  Variant last_array_;
  // One for each element of `last_array_`.
  std::vector<ZXForItemRecord> items_;
  // Left by the change that is being applied, and still children.
  ZXForItemPool removed_;
  // Left by earlier changes; detached and owned.
  ZXForItemPool recycled_;
};

template <typename Subscription, typename... Arguments>
void Subscribe(Arguments&&... arguments) {
  View* parent = Scope<View>::Current();
  if (!parent) {
    KLOG(kError) << "cannot get current parent for ZXFor()";
    return;
  }
  const auto subscription =
      std::make_shared<Subscription>(*parent, std::forward<Arguments>(arguments)...);
  // The environment takes ownership before the start, since the first Apply can already run
  // content. The local pointer keeps the subscription alive until Start returns.
  parent->environment().Add(ZXEnvironmentItem::Of(subscription));
  subscription->Start();
}

}  // namespace

void ZXForImpl::Incremental(uint64_t recycle_capacity, ZXObservableObject array,
                            std::function<void(ZXObservableObject, int)> content,
                            std::unique_ptr<ZXForItemBuilder> builder) {
  // Comparing the arrays and grouping views by type both need a builder, so a missing one is
  // replaced here.
  if (!builder) builder = ZXForItemBuilder::ByItemIdOf(ZXForItemBuilder::IdFunction());
  Subscribe<ZXForIncrementalSubscription>(std::move(array), std::move(content), std::move(builder),
                                          recycle_capacity);
}

void ZXForImpl::NonIncremental(ZXObservableObject array,
                               std::function<void(const Variant&)> content) {
  Subscribe<ZXForSubscription>(std::move(array), std::move(content));
}

}  // namespace zxui

using namespace zxui;

void ZXFor(ZXObservableObject array, std::unique_ptr<ZXForItemBuilder> builder,
           std::function<void(ZXValue<Variant>)> content, uint64_t recycle_capacity) {
  // Drops the type, for content that builds the same kind of view for each item.
  const auto typed = [content = std::move(content)](ZXObservableObject item, int) {
    if (content) content(std::move(item));
  };
  ZXForImpl::Incremental(recycle_capacity, std::move(array), typed, std::move(builder));
}

void ZXFor(ZXObservableObject array, std::unique_ptr<ZXForItemBuilder> builder,
           std::function<void(ZXValue<Variant>, int)> content, uint64_t recycle_capacity) {
  const auto typed = [content = std::move(content)](ZXObservableObject item, int type) {
    if (content) content(std::move(item), type);
  };
  ZXForImpl::Incremental(recycle_capacity, std::move(array), typed, std::move(builder));
}

// Content gets plain values and not observables, so a change to one item builds the views of all
// items again. An empty array removes the old views and builds none.
void ZXFor(ZXObservableObject array, std::function<void(const Variant&)> content) {
  ZXForImpl::NonIncremental(std::move(array), [content = std::move(content)](const Variant& items) {
    if (!content) return;
    for (const Variant& item : items.AsArray()) content(item);
  });
}
