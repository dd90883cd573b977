#include "framework/zxui/foundation/reactive/zx_observable_properities.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "base/lifetime.h"
#include "base/log.h"

namespace {

// A property's name. The names that views use are short, yet many are longer than a string keeps
// in itself; these are kept in place, in less room than a string takes, which saves every such
// view an allocation and keeps each entry of a set within a smaller block of the heap.
class PropertyName {
 public:
  explicit PropertyName(std::string_view name) {
    char* chars = bytes_;
    if (name.size() > kInlineCapacity) {
      chars = new char[name.size() + 1];
      const size_t size = name.size();
      std::memcpy(bytes_, &chars, sizeof(chars));
      std::memcpy(bytes_ + sizeof(chars), &size, sizeof(size));
      inline_size_ = kOnHeap;
    } else {
      inline_size_ = static_cast<uint8_t>(name.size());
    }
    name.copy(chars, name.size());
    chars[name.size()] = '\0';
  }
  PropertyName(const PropertyName&) = delete;
  PropertyName& operator=(const PropertyName&) = delete;
  ~PropertyName() {
    if (!IsInline()) delete[] HeapChars();
  }

  const char* c_str() const { return IsInline() ? bytes_ : HeapChars(); }
  std::string_view view() const { return {c_str(), size()}; }

 private:
  // The longest name kept in place, which leaves room for its terminator and its size.
  static constexpr size_t kInlineCapacity = 22;
  static constexpr uint8_t kOnHeap = UINT8_MAX;

  bool IsInline() const { return inline_size_ != kOnHeap; }
  size_t size() const {
    if (IsInline()) return inline_size_;
    size_t size;
    std::memcpy(&size, bytes_ + sizeof(char*), sizeof(size));
    return size;
  }
  // A longer name keeps its address and its size in the room of the short ones.
  char* HeapChars() const {
    char* chars;
    std::memcpy(&chars, bytes_, sizeof(chars));
    return chars;
  }

  char bytes_[kInlineCapacity + 1];
  uint8_t inline_size_;
};
static_assert(sizeof(PropertyName) == 24);

// Orders names byte by byte, and finds them by any string.
struct NameOrder {
  using is_transparent = void;
  static std::string_view View(std::string_view name) { return name; }
  static std::string_view View(const PropertyName& name) { return name.view(); }
  bool operator()(const auto& a, const auto& b) const { return View(a) < View(b); }
};

// Every view has a set, and most never mark a name: what marking needs is made on first use.
struct ZXObservablePropertiesDirtyNames {
  std::set<std::string, std::less<>> names;
  // Watched while a replay runs callbacks, which may destroy the set; it ends with the context.
  base::Lifetime lifetime;
};

struct ZXObservablePropertiesContext final : ZXContext {
  void Replay(std::string_view name) const {
    if (const auto found = properties.find(name); found != properties.end()) found->second.Replay();
  }

  ZXObservablePropertiesDirtyNames& Dirty() {
    if (!dirty) dirty = std::make_unique<ZXObservablePropertiesDirtyNames>();
    return *dirty;
  }
  bool HasDirtyNames() const { return dirty && !dirty->names.empty(); }

  std::map<PropertyName, ZXObservableObject, NameOrder> properties;
  // Only ever reset with the context, so that a replay's watch stays true while the set lives.
  std::unique_ptr<ZXObservablePropertiesDirtyNames> dirty;
  bool paused = false;
};

using Context = ZXObservablePropertiesContext;

ZXObservableObject::Observer DeferWhilePaused(Context* context, std::string_view name,
                                              ZXObservableObject::Observer callback) {
  return [context, name = std::string(name), callback = std::move(callback)](const Variant& value) {
    if (context->paused) {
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
  auto found = context->properties.lower_bound(name);
  if (found == context->properties.end() || found->first.view() != name) {
    found = context->properties.emplace_hint(found, std::piecewise_construct,
                                             std::forward_as_tuple(name),
                                             std::forward_as_tuple(std::move(value)));
  } else {
    found->second = std::move(value);
  }
  ZXObservableObject& stored = found->second;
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
  const auto found = context->properties.find(name);
  return found == context->properties.end() ? nullptr : &found->second;
}

ZXObservableObject ZXObservableProperties::RemoveProperty(std::string_view name) {
  Context* context = GetContext<Context>();
  if (!context) return {};
  const auto found = context->properties.find(name);
  if (found == context->properties.end()) return {};
  return std::move(context->properties.extract(found).mapped());
}

void ZXObservableProperties::EnumProperties(
    const std::function<void(const char*, ZXObservableObject&)>& visit) {
  if (IsContextNull() || !visit) return;
  for (auto& [name, value] : GetContext<Context>()->properties) visit(name.c_str(), value);
}

Variant ZXObservableProperties::GetPropertiesValues() const {
  VariantMap values;
  if (const Context* context = GetContext<Context>()) {
    for (const auto& [name, value] : context->properties) values[name.view()] = value.Value();
  }
  return values;
}

void ZXObservableProperties::Pause() {
  if (Context* context = GetContext<Context>()) context->paused = true;
}

void ZXObservableProperties::Resume() {
  if (Context* context = GetContext<Context>()) context->paused = false;
  ReplayDirtyProperties();
}

void ZXObservableProperties::MarkPropertyDirty(std::string_view name) {
  if (Context* context = GetContext<Context>()) context->Dirty().names.emplace(name);
}

void ZXObservableProperties::MarkAllPropertiesClean() {
  Context* context = GetContext<Context>();
  if (context && context->dirty) context->dirty->names.clear();
}

void ZXObservableProperties::ReplayDirtyProperties() {
  Context* context = GetContext<Context>();
  if (!context) return;
  if (context->paused) {
    KLOG(kError) << "ReplayDirtyProperties() called on paused";
    return;
  }
  if (!context->HasDirtyNames()) return;
  // If a callback pauses the set again, the remaining replays mark their names dirty anew.
  const auto alive = context->dirty->lifetime.Watch();
  for (const std::string& name : std::exchange(context->dirty->names, {})) {
    if (alive) context->Replay(name);
  }
}

void ZXObservableProperties::ReplayProperty(std::string_view name) const {
  if (const Context* context = GetContext<Context>()) context->Replay(name);
}
