#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/variant.h"

namespace framework {

class ObservableImpl;

// The one null variant that stands for "no value" wherever a reference is needed.
const Variant& GetEmptyVariant();

// The id under which an object observes: its address.
inline uint64_t ObserverIdOf(const void* subscriber) {
  return reinterpret_cast<uintptr_t>(subscriber);
}

// The reading side of a `MutableObservable`. GUI thread only.
class Observable {
 public:
  using Observer = std::function<void(const Variant& value, const Variant& old_value)>;

  virtual ~Observable() = default;

  // Null while there is no value. The reference lasts until the next change.
  virtual const Variant& Value() const = 0;
  virtual bool HasValue() const = 0;
  // Takes the value out and tells nobody; null when there is none.
  virtual std::shared_ptr<Variant> PickValue() = 0;

  // Subscribes to every later `Set`; false when the id is in use. The cell keeps the observer
  // until `UnObserve`. An observer may subscribe, unsubscribe and set while it is called.
  virtual bool Observe(uint64_t id, Observer observer) = 0;
  // Returns whether the id was subscribed.
  virtual bool UnObserve(uint64_t id) = 0;
};

// A handle on a cell that holds one variant, or none, and tells its observers when it is set.
// Copies share the cell, which lives as long as any of them. GUI thread only.
class MutableObservable {
 public:
  // A cell without a value.
  MutableObservable();
  explicit MutableObservable(Variant value);
  // Defined in the library, so that a client's copies of a state share the cell through a call.
  MutableObservable(const MutableObservable& other);
  MutableObservable(MutableObservable&& other) noexcept;
  MutableObservable& operator=(const MutableObservable& other);
  MutableObservable& operator=(MutableObservable&& other) noexcept;
  ~MutableObservable();

  // Stores the value and notifies, also when it equals the old one.
  void Set(Variant value) const;
  // The same with the value pointed to; a null pointer leaves the cell without a value.
  void Set(const std::shared_ptr<Variant>& value) const;

  // Like `Set`, unless the value equals the current one. Returns whether it was set.
  bool SetIfNotEqual(Variant value) const;
  bool SetIfNotEqual(const std::shared_ptr<Variant>& value) const;

  // See `Observable`.
  const Variant& Value() const;
  bool HasValue() const;
  std::shared_ptr<Variant> PickValue() const;

  // A reference for readers, which does not keep the cell alive.
  std::weak_ptr<Observable> AsWeakObservable() const;

 private:
  std::shared_ptr<ObservableImpl> impl_;
};

}  // namespace framework
