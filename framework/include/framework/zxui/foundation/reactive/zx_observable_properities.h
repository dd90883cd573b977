#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "base/variant.h"
#include "framework/zxui/foundation/reactive/zx_context_object.h"
#include "framework/zxui/foundation/reactive/zx_observable_object.h"

// Named bound values, each with a callback: the properties of a view. While the set is paused it
// only remembers which of them changed, and resuming delivers each of those once. A callback may
// change the set or destroy it. GUI thread only.
class ZXObservableProperties : public ZXContextObject {
 public:
  // Flags of `SetProperty`; other bits are ignored.
  static constexpr unsigned kNotifyNow = 1;  // Deliver the current value too, unless it is null.
  static constexpr unsigned kDeliverWhilePaused = 2;

  // An empty, running set, unless a context moved out of another one is given.
  ZXObservableProperties() : ZXObservableProperties(nullptr) {}
  explicit ZXObservableProperties(ZXContext* context);

  // Stores `value` in place of an earlier one of that name, and returns the stored handle.
  ZXObservableObject& SetProperty(std::string_view name, ZXObservableObject&& value,
                                  ZXObservableObject::Observer callback = {}, unsigned flags = 0);
  // Null when there is no such property.
  const ZXObservableObject* GetProperty(std::string_view name) const;
  bool HasProperty(std::string_view name) const { return GetProperty(name) != nullptr; }
  // The handle comes out still subscribed, so let it go before the set. It has no observable when
  // there was no such property.
  ZXObservableObject RemoveProperty(std::string_view name);

  // Visits the properties in the order of their names. The visitor must not remove any.
  void EnumProperties(const std::function<void(const char*, ZXObservableObject&)>& visit);
  // A map from each name to its current value.
  Variant GetPropertiesValues() const;
  Variant GetInspectorInfo() const { return GetPropertiesValues(); }

  void Pause();
  // Ends the pause and replays the dirty properties.
  void Resume();

  void MarkPropertyDirty(std::string_view name);
  void MarkAllPropertiesClean();
  // Delivers the current value of each dirty property, in the order of their names. Refused while
  // paused.
  void ReplayDirtyProperties();
  void ReplayProperty(std::string_view name) const;

 protected:
  struct WithoutContext {};
  // A set that has no state yet, for a derived class that provides it.
  explicit ZXObservableProperties(WithoutContext) {}
};

// A set that keeps its state in itself rather than on the heap, as every view keeps its own. It
// stays where it was made: it is neither copied nor moved, nor is its base moved from.
class ZXEmbeddedObservableProperties final : public ZXObservableProperties {
 public:
  ZXEmbeddedObservableProperties();
  ZXEmbeddedObservableProperties(const ZXEmbeddedObservableProperties&) = delete;
  ZXEmbeddedObservableProperties& operator=(const ZXEmbeddedObservableProperties&) = delete;
  ~ZXEmbeddedObservableProperties() override;

  // The size of the state, which its source checks.
  static constexpr size_t kStateSize = 24;

 private:
  // The state is aligned as its pointers are, which leaves a view no padding to carry.
  alignas(void*) std::byte state_[kStateSize];
};
