#include "framework/zxui/foundation/reactive/zx_observable_properities.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <forward_list>
#include <iterator>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "base/lifetime.h"
#include "base/log.h"
#include "base/slab_pool.h"

namespace {

// A property's name. The names that views use are short: most are kept in place, in half the room
// that a string takes, which keeps each entry of a set within a smaller block of the heap.
class PropertyName {
 public:
  explicit PropertyName(std::string_view name) {
    if (name.size() <= kInlineCapacity) {
      inline_size_ = static_cast<uint8_t>(name.size());
      name.copy(bytes_, name.size());
      bytes_[name.size()] = '\0';
      return;
    }
    if (const auto shared = std::ranges::find(kSharedNames, name); shared != kSharedNames.end()) {
      KeepOutOfPlace(shared->data(), name.size());
      inline_size_ = kShared;
      return;
    }
    char* chars = new char[name.size() + 1];
    name.copy(chars, name.size());
    chars[name.size()] = '\0';
    KeepOutOfPlace(chars, name.size());
    inline_size_ = kOnHeap;
  }
  PropertyName(const PropertyName&) = delete;
  PropertyName& operator=(const PropertyName&) = delete;
  ~PropertyName() {
    if (inline_size_ == kOnHeap) delete[] OutOfPlaceChars();
  }

  const char* c_str() const { return IsInline() ? bytes_ : OutOfPlaceChars(); }
  std::string_view view() const { return {c_str(), size()}; }

 private:
  // The longest name kept in place, which leaves room for its terminator and its size.
  static constexpr size_t kInlineCapacity = 14;
  static constexpr uint8_t kOnHeap = UINT8_MAX;
  static constexpr uint8_t kShared = UINT8_MAX - 1;
  // Longer names that views of every kind bind, which are not copied for each.
  static constexpr std::array<std::string_view, 5> kSharedNames = {
      "native_semantics_node", "default_alignment", "content_description", "shadow_elevation",
      "spot_shadow_color"};

  bool IsInline() const { return inline_size_ < kShared; }
  void KeepOutOfPlace(const char* chars, size_t size) {
    const auto size32 = static_cast<uint32_t>(size);
    std::memcpy(bytes_, &chars, sizeof(chars));
    std::memcpy(bytes_ + sizeof(chars), &size32, sizeof(size32));
  }
  size_t size() const {
    if (IsInline()) return inline_size_;
    uint32_t size;
    std::memcpy(&size, bytes_ + sizeof(char*), sizeof(size));
    return size;
  }
  // A longer name keeps its address and its size in the room of the short ones.
  const char* OutOfPlaceChars() const {
    const char* chars;
    std::memcpy(&chars, bytes_, sizeof(chars));
    return chars;
  }

  char bytes_[kInlineCapacity + 1];
  uint8_t inline_size_;
};
static_assert(sizeof(PropertyName) == 16);

// One property. A set keeps them in a list in the order of their names, byte by byte: views have
// a few each, which a list finds as fast as a tree does, in a smaller node and a smaller set. The
// nodes of every set come from one pool, without a header of the heap's each, and the entries of a
// view that is being built lie side by side.
struct PropertyEntry {
  PropertyEntry(std::string_view name, ZXObservableObject&& value)
      : name(name), value(std::move(value)) {}

  PropertyName name;
  ZXObservableObject value;
};
using PropertyList = std::forward_list<PropertyEntry, base::PoolAllocator<PropertyEntry>>;

// Every view has a set, and most never mark a name: what marking needs is made on first use.
struct ZXObservablePropertiesDirtyNames {
  std::set<std::string, std::less<>> names;
  // Watched while a replay runs callbacks, which may destroy the set; it ends with the context.
  base::Lifetime lifetime;
};

struct ZXObservablePropertiesContext final : ZXContext {
  void Replay(std::string_view name) const {
    if (const ZXObservableObject* found = Find(name)) found->Replay();
  }

  const ZXObservableObject* Find(std::string_view name) const {
    for (const PropertyEntry& entry : properties) {
      const std::string_view at = entry.name.view();
      if (at == name) return &entry.value;
      if (at > name) break;
    }
    return nullptr;
  }

  // The entry after which `name` is or would be.
  PropertyList::iterator PlaceOf(std::string_view name) {
    auto before = properties.before_begin();
    for (auto next = properties.begin(); next != properties.end() && next->name.view() < name;
         ++next) {
      before = next;
    }
    return before;
  }
  // Whether the entry after `before` is that of `name`.
  bool Holds(PropertyList::iterator before, std::string_view name) const {
    const auto at = std::next(before);
    return at != properties.end() && at->name.view() == name;
  }

  ZXObservablePropertiesContext() = default;
  ZXObservablePropertiesContext(const ZXObservablePropertiesContext&) = delete;
  ZXObservablePropertiesContext& operator=(const ZXObservablePropertiesContext&) = delete;
  ~ZXObservablePropertiesContext() override { delete dirty(); }

  // Null until a name is first marked; only ever deleted with the context, so that a replay's
  // watch stays true while the set lives.
  ZXObservablePropertiesDirtyNames* dirty() const {
    return reinterpret_cast<ZXObservablePropertiesDirtyNames*>(dirty_and_paused & ~kPaused);
  }
  ZXObservablePropertiesDirtyNames& Dirty() {
    if (!dirty())
      dirty_and_paused |= reinterpret_cast<uintptr_t>(new ZXObservablePropertiesDirtyNames);
    return *dirty();
  }
  bool HasDirtyNames() const { return dirty() && !dirty()->names.empty(); }

  bool paused() const { return dirty_and_paused & kPaused; }
  void SetPaused(bool paused) {
    dirty_and_paused = (dirty_and_paused & ~kPaused) | (paused ? kPaused : 0);
  }

  PropertyList properties;

 private:
  // The dirty names' address and the pause share a word, as every view's set has both.
  static constexpr uintptr_t kPaused = 1;
  static_assert(alignof(ZXObservablePropertiesDirtyNames) > kPaused);
  uintptr_t dirty_and_paused = 0;
};

using Context = ZXObservablePropertiesContext;

ZXObservableObject::Observer DeferWhilePaused(Context* context, std::string_view name,
                                              ZXObservableObject::Observer callback) {
  return [context, name = std::string(name), callback = std::move(callback)](const Variant& value) {
    if (context->paused()) {
      context->Dirty().names.insert(name);
    } else {
      callback(value);
    }
  };
}

}  // namespace

ZXObservableProperties::ZXObservableProperties(ZXContext* context)
    : ZXContextObject(context ? context : new Context) {}

static_assert(sizeof(Context) == ZXEmbeddedObservableProperties::kStateSize &&
              alignof(Context) <= alignof(void*));

ZXEmbeddedObservableProperties::ZXEmbeddedObservableProperties()
    : ZXObservableProperties(WithoutContext()) {
  ResetContext(new (state_) Context);
}

// The state is destroyed in place, and the base is left with nothing to delete, unless a move
// through the base took it and the set made one on the heap since.
ZXEmbeddedObservableProperties::~ZXEmbeddedObservableProperties() {
  if (GetContext<ZXContext>() == static_cast<void*>(state_)) MoveContext()->~ZXContext();
}

ZXObservableObject& ZXObservableProperties::SetProperty(std::string_view name,
                                                        ZXObservableObject&& value,
                                                        ZXObservableObject::Observer callback,
                                                        unsigned flags) {
  if (IsContextNull()) ResetContext(new Context);
  Context* context = GetContext<Context>();
  if (callback && !(flags & kDeliverWhilePaused)) {
    callback = DeferWhilePaused(context, name, std::move(callback));
  }
  const auto before = context->PlaceOf(name);
  PropertyList::iterator found;
  if (context->Holds(before, name)) {
    found = std::next(before);
    found->value = std::move(value);
  } else {
    found = context->properties.emplace_after(before, name, std::move(value));
  }
  ZXObservableObject& stored = found->value;
  // Subscribing would turn a constant into a node of its own, for nothing to call.
  if (callback) {
    stored.AsObserver(std::move(callback), flags & kNotifyNow);
  } else {
    stored.UnObserve();
  }
  return stored;
}

const ZXObservableObject* ZXObservableProperties::GetProperty(std::string_view name) const {
  const Context* context = GetContext<Context>();
  if (!context) return nullptr;
  return context->Find(name);
}

ZXObservableObject ZXObservableProperties::RemoveProperty(std::string_view name) {
  Context* context = GetContext<Context>();
  if (!context) return {};
  const auto before = context->PlaceOf(name);
  if (!context->Holds(before, name)) return {};
  ZXObservableObject removed = std::move(std::next(before)->value);
  context->properties.erase_after(before);
  return removed;
}

void ZXObservableProperties::EnumProperties(
    const std::function<void(const char*, ZXObservableObject&)>& visit) {
  if (IsContextNull() || !visit) return;
  for (auto& [name, value] : GetContext<Context>()->properties) visit(name.c_str(), value);
}

Variant ZXObservableProperties::GetPropertiesValues() const {
  VariantMap values;
  if (const Context* context = GetContext<Context>()) {
    // The list is in the order of the names, as the map is: each entry goes at its end.
    values.Reserve(std::ranges::distance(context->properties));
    for (const auto& [name, value] : context->properties) values.Put(name.view(), value.Value());
  }
  return values;
}

void ZXObservableProperties::Pause() {
  if (Context* context = GetContext<Context>()) context->SetPaused(true);
}

void ZXObservableProperties::Resume() {
  if (Context* context = GetContext<Context>()) context->SetPaused(false);
  ReplayDirtyProperties();
}

void ZXObservableProperties::MarkPropertyDirty(std::string_view name) {
  if (Context* context = GetContext<Context>()) context->Dirty().names.emplace(name);
}

void ZXObservableProperties::MarkAllPropertiesClean() {
  Context* context = GetContext<Context>();
  if (context && context->dirty()) context->dirty()->names.clear();
}

void ZXObservableProperties::ReplayDirtyProperties() {
  Context* context = GetContext<Context>();
  if (!context) return;
  if (context->paused()) {
    KLOG(kError) << "ReplayDirtyProperties() called on paused";
    return;
  }
  if (!context->HasDirtyNames()) return;
  // If a callback pauses the set again, the remaining replays mark their names dirty anew.
  const auto alive = context->dirty()->lifetime.Watch();
  for (const std::string& name : std::exchange(context->dirty()->names, {})) {
    if (alive) context->Replay(name);
  }
}

void ZXObservableProperties::ReplayProperty(std::string_view name) const {
  if (const Context* context = GetContext<Context>()) context->Replay(name);
}
