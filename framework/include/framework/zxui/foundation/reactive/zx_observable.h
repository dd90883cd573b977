#pragma once

#include <cstdint>
#include <functional>

#include "base/variant.h"
#include "framework/utility/keyed_observers.h"

// A node of the graph of bound values: it has a current value and tells its observers when that
// changes. Nodes are held by shared pointers and used through `ZXObservableObject`; derive from
// this class only to bring a new source of values into the graph. GUI thread only.
class ZXObservable {
 public:
  using Observer = std::function<void(const Variant&)>;

  ZXObservable();
  ZXObservable(const ZXObservable&) = delete;
  ZXObservable& operator=(const ZXObservable&) = delete;
  virtual ~ZXObservable();

  // The current value. The reference lasts until the next change.
  virtual const Variant& Value() = 0;

  // Subscribes to later changes under `id`, by convention `framework::ObserverIdOf(subscriber)`.
  // An id that is in use is refused.
  virtual bool Observe(uint64_t id, Observer callback);
  // Returns whether the id was subscribed.
  virtual bool UnObserve(uint64_t id);
  // Calls the observer of `id`, and no other, with the current value.
  void Replay(uint64_t id);

  // False for a node that will never notify, which spares its users their subscriptions.
  virtual bool CanChange() const { return true; }

  // A number that only grows, and grows whenever `Value()` changes. Reading it brings a derived
  // node up to date with a change that has not reached it yet. A source node counts its
  // notifications.
  virtual uint64_t Version() { return notification_count_; }

 protected:
  // Calls the observers in the order in which they subscribed. They may subscribe, unsubscribe,
  // change this node or destroy it, so pass a value that outlives all that, not a member.
  virtual void NotifyObservers(const Variant& value);
  // What `NotifyObservers` does, in line, for a node that does not override it. Nothing of the
  // node may be touched after it, since an observer may have destroyed the node.
  void NotifyInLine(const Variant& value) {
    const uint64_t this_notification = ++notification_count_;
    // The walk ends if an observer destroys the node, so `this` is alive in each visit.
    observers_.ForEach([&](const Observer& observer) {
      if (notification_count_ == this_notification) {
        observer(value);
      } else {
        // An earlier observer changed the node again; the outdated value must not come last.
        observer(Variant(Value()));
      }
    });
  }

  // An equality of bounded cost, for dropping values that did not change. Pointers, containers of
  // more than five entries and containers nested more than two deep always count as changed.
  static bool FastEquals(const Variant& a, const Variant& b, unsigned depth = 0) {
    if (&a == &b) return true;
    if (a.Type() != b.Type()) return false;
    switch (a.Type()) {
      case VariantType::kNull:
      case VariantType::kBoolean:
      case VariantType::kInteger:
        return a == b;
      case VariantType::kDouble:
        return a.AsDouble() == b.AsDouble();
      default:
        return FastEqualsOfKind(a, b, depth);
    }
  }

 private:
  // Of two variants of one kind that is not a number, a flag or null.
  static bool FastEqualsOfKind(const Variant& a, const Variant& b, unsigned depth);

  framework::KeyedObservers<Observer> observers_;
  uint64_t notification_count_ = 0;
};
