#include "framework/zxui/foundation/reactive/zx_observable_properities.h"

#include <map>
#include <set>
#include <string>
#include <utility>

#include "base/lifetime.h"
#include "base/log.h"

namespace {

struct ZXObservablePropertiesContext final : ZXContext {
  void Replay(std::string_view name) const {
    if (const auto found = properties.find(name); found != properties.end()) found->second.Replay();
  }

  std::map<std::string, ZXObservableObject, std::less<>> properties;
  std::set<std::string, std::less<>> dirty_names;
  bool paused = false;
  base::Lifetime lifetime;
};

using Context = ZXObservablePropertiesContext;

ZXObservableObject::Observer DeferWhilePaused(Context* context, std::string_view name,
                                              ZXObservableObject::Observer callback) {
  return [context, name = std::string(name), callback = std::move(callback)](const Variant& value) {
    if (context->paused) {
      context->dirty_names.insert(name);
    } else {
      callback(value);
    }
  };
}

}  // namespace

ZXObservableProperties::ZXObservableProperties(ZXContext* context)
    : ZXContextObject(context ? context : new Context) {}

ZXObservableObject& ZXObservableProperties::SetProperty(std::string_view name,
                                                        ZXObservableObject&& value,
                                                        ZXObservableObject::Observer callback,
                                                        unsigned flags) {
  if (IsContextNull()) ResetContext(new Context);
  Context* context = GetContext<Context>();
  if (callback && !(flags & kDeliverWhilePaused)) {
    callback = DeferWhilePaused(context, name, std::move(callback));
  }
  ZXObservableObject& stored = context->properties[std::string(name)];
  stored = std::move(value);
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
  if (!HasProperty(name)) return {};
  return std::move(GetContext<Context>()->properties.extract(std::string(name)).mapped());
}

void ZXObservableProperties::EnumProperties(
    const std::function<void(const char*, ZXObservableObject&)>& visit) {
  if (IsContextNull() || !visit) return;
  for (auto& [name, value] : GetContext<Context>()->properties) visit(name.c_str(), value);
}

Variant ZXObservableProperties::GetPropertiesValues() const {
  VariantMap values;
  if (const Context* context = GetContext<Context>()) {
    for (const auto& [name, value] : context->properties) values[name] = value.Value();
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
  if (Context* context = GetContext<Context>()) context->dirty_names.emplace(name);
}

void ZXObservableProperties::MarkAllPropertiesClean() {
  if (Context* context = GetContext<Context>()) context->dirty_names.clear();
}

void ZXObservableProperties::ReplayDirtyProperties() {
  Context* context = GetContext<Context>();
  if (!context) return;
  if (context->paused) {
    KLOG(kError) << "ReplayDirtyProperties() called on paused";
    return;
  }
  if (context->dirty_names.empty()) return;
  // If a callback pauses the set again, the remaining replays mark their names dirty anew.
  const auto alive = context->lifetime.Watch();
  for (const std::string& name : std::exchange(context->dirty_names, {})) {
    if (alive) context->Replay(name);
  }
}

void ZXObservableProperties::ReplayProperty(std::string_view name) const {
  if (const Context* context = GetContext<Context>()) context->Replay(name);
}
