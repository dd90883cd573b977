#include "framework/zxui/foundation/reactive/zx_observable_properities.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <forward_list>
#include <functional>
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

// The names of properties, each kept once for the whole program: views of every kind bind the same
// few dozen, and an entry then holds a name in a word. A name is kept as its size, its characters
// and a terminator, in blocks that are never given back, so that a name stays where it is. Only the
// first names are kept here: those that a program makes at run time beyond them are kept by each
// entry that bears one. GUI thread only, as the sets are.
class PropertyNames {
 public:
  // The kept text of `name`, or null when it is not kept and there is no room for it.
  static const char* Share(std::string_view name) {
    static auto* const names = new PropertyNames;
    return names->Find(name);
  }

  // A text laid out as the kept ones are, on the heap.
  static char* Copy(std::string_view name) {
    auto* text = static_cast<char*>(::operator new(kHeader + name.size() + 1));
    Lay(text, name);
    return text;
  }
  static std::string_view View(const char* text) {
    uint32_t size;
    std::memcpy(&size, text, sizeof(size));
    return {text + kHeader, size};
  }
  static const char* Chars(const char* text) { return text + kHeader; }

  // A text's alignment, which leaves its lowest bit to the one who holds it.
  static constexpr size_t kAlignment = 8;

 private:
  static constexpr size_t kHeader = sizeof(uint32_t);
  static constexpr size_t kMostKept = 1024;
  static constexpr size_t kLongestKept = 256;
  static constexpr size_t kBlockBytes = 4096;

  static void Lay(char* text, std::string_view name) {
    const auto size = static_cast<uint32_t>(name.size());
    std::memcpy(text, &size, sizeof(size));
    name.copy(text + kHeader, name.size());
    text[kHeader + name.size()] = '\0';
  }

  // The slot of the text last found for a caller's characters: a name is nearly always a literal,
  // given at the same address each time, which then takes neither a hash nor a probe.
  struct Recent {
    const char* chars = nullptr;
    const char* text = nullptr;
  };
  Recent& RecentOf(const char* chars) {
    return recent_[(reinterpret_cast<uintptr_t>(chars) >> 3) % std::size(recent_)];
  }

  const char* Find(std::string_view name) {
    Recent& recent = RecentOf(name.data());
    if (recent.text && recent.chars == name.data() && View(recent.text) == name) {
      return recent.text;
    }
    const char* text = Lookup(name);
    if (text) recent = {name.data(), text};
    return text;
  }

  const char* Lookup(std::string_view name) {
    const size_t mask = slots_.size() - 1;
    size_t at = std::hash<std::string_view>()(name) & mask;
    for (; slots_[at]; at = (at + 1) & mask) {
      if (View(slots_[at]) == name) return slots_[at];
    }
    if (count_ >= kMostKept || name.size() > kLongestKept) return nullptr;
    char* text = Place(name);
    slots_[at] = text;
    ++count_;
    return text;
  }

  char* Place(std::string_view name) {
    const size_t bytes = (kHeader + name.size() + 1 + kAlignment - 1) / kAlignment * kAlignment;
    if (!block_ || used_ + bytes > kBlockBytes) {
      block_ = static_cast<char*>(::operator new(kBlockBytes));
      used_ = 0;
    }
    char* text = block_ + used_;
    used_ += bytes;
    Lay(text, name);
    return text;
  }

  // Open addressing, at most half full: the table never grows, as it holds at most kMostKept.
  std::array<const char*, 2 * kMostKept> slots_{};
  size_t count_ = 0;
  char* block_ = nullptr;
  size_t used_ = 0;
  std::array<Recent, 64> recent_{};
};

// A property's name, in a word: the address of a kept text, or of a copy of its own.
class PropertyName {
 public:
  explicit PropertyName(std::string_view name) {
    if (const char* shared = PropertyNames::Share(name)) {
      bits_ = reinterpret_cast<uintptr_t>(shared);
    } else {
      bits_ = reinterpret_cast<uintptr_t>(PropertyNames::Copy(name)) | kOwn;
    }
  }
  PropertyName(const PropertyName&) = delete;
  PropertyName& operator=(const PropertyName&) = delete;
  ~PropertyName() {
    if (bits_ & kOwn) ::operator delete(const_cast<char*>(text()));
  }

  const char* c_str() const { return PropertyNames::Chars(text()); }
  std::string_view view() const { return PropertyNames::View(text()); }
  // The kept text, or null for a copy of its own.
  const char* kept() const { return bits_ & kOwn ? nullptr : text(); }

 private:
  static constexpr uintptr_t kOwn = 1;
  static_assert(PropertyNames::kAlignment > kOwn && alignof(std::max_align_t) > kOwn);

  const char* text() const { return reinterpret_cast<const char*>(bits_ & ~kOwn); }

  uintptr_t bits_;
};
static_assert(sizeof(PropertyName) == 8);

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

// A kept name, which lasts as long as the program.
struct KeptName {
  const char* text;
};
std::string_view ViewOf(KeptName name) { return PropertyNames::View(name.text); }
std::string_view ViewOf(const std::string& name) { return name; }

template <typename Name>
ZXObservableObject::Observer DeferWhilePaused(Context* context, Name name,
                                              ZXObservableObject::Observer callback) {
  return [context, name = std::move(name), callback = std::move(callback)](const Variant& value) {
    if (context->paused()) {
      context->Dirty().names.emplace(ViewOf(name));
    } else {
      callback(value);
    }
  };
}

// The callback may outlive the entry, whose handle comes out of RemoveProperty still subscribed:
// it holds a kept name as it is, in a word, and a copy of any other.
ZXObservableObject::Observer DeferWhilePaused(Context* context, const PropertyName& name,
                                              ZXObservableObject::Observer callback) {
  if (const char* kept = name.kept()) {
    return DeferWhilePaused(context, KeptName{kept}, std::move(callback));
  }
  return DeferWhilePaused(context, std::string(name.view()), std::move(callback));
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
  const auto before = context->PlaceOf(name);
  PropertyList::iterator found;
  if (context->Holds(before, name)) {
    found = std::next(before);
    found->value = std::move(value);
  } else {
    found = context->properties.emplace_after(before, name, std::move(value));
  }
  if (callback && !(flags & kDeliverWhilePaused)) {
    callback = DeferWhilePaused(context, found->name, std::move(callback));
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
