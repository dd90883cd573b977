#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/variant.h"
#include "framework/utility/observable.h"
#include "framework/zxui/foundation/reactive/zx_context_object.h"

class ZXObservable;

// A handle on an untyped bound value; `ZXValue<T>` is its typed form. A handle reads the value,
// derives other values from it and carries at most one subscription, which moves with the handle
// and ends with it. It is move-only: `Clone` gives another handle on the same value. It converts
// to true when it has an observable; a constant counts as one. GUI thread only.
//
// The trailing integer of the deriving operations has no effect.
class ZXObservableObject : public ZXContextObject {
 public:
  using Observer = std::function<void(const Variant&)>;
  // The current values of the inputs of a zip, in their order. An input without a value gives a
  // pointer to a null variant.
  using Values = std::vector<const Variant*>;
  using Combiner = std::function<Variant(const Values&)>;

  // A handle without an observable.
  ZXObservableObject() = default;
  // Adopts a context that was moved out of another such handle.
  explicit ZXObservableObject(ZXContext* context) : ZXContextObject(context) {}

  // A constant. It is kept in the handle, and becomes a node only when something derives from it
  // or subscribes to it.
  ZXObservableObject(Variant value);
  // Keeps the constant 0 from being taken for a null context.
  template <std::integral T>
  explicit ZXObservableObject(T value) : ZXObservableObject(Variant(value)) {}

  // Follows a framework cell without keeping it alive. A `Set` that changes nothing is dropped.
  ZXObservableObject(std::weak_ptr<framework::Observable> cell);

  // Shares a node.
  ZXObservableObject(std::shared_ptr<ZXObservable> observable);
  template <std::derived_from<ZXObservable> Node>
  ZXObservableObject(std::shared_ptr<Node> node)
      : ZXObservableObject(std::shared_ptr<ZXObservable>(std::move(node))) {}

  ZXObservableObject(ZXObservableObject&& other) noexcept;
  ZXObservableObject& operator=(ZXObservableObject&& other) noexcept;
  ~ZXObservableObject() override;

  explicit operator bool() const { return constant_.held() || !IsContextNull(); }

  // Another handle on the same observable, without a subscription.
  [[nodiscard]] ZXObservableObject Clone() const;

  // The current value; the reference lasts until the next change. Without an observable it logs
  // an error and gives null.
  const Variant& Value() const;
  std::string ValueAsStr() const;

  // True for a constant and for a handle without an observable.
  bool IsStateless() const;

  // Subscribes, in place of this handle's earlier callback. With `notify_now` the callback is first
  // called with the current value, unless that is null.
  void AsObserver(Observer callback, bool notify_now = false);
  void UnObserve();
  // Calls this handle's callback, and no other, with the current value.
  void Replay() const;

  // The mapper's result. It is computed on the first read, where a null source stays null, and
  // again on every change of the source. Unchanged results are not passed on.
  [[nodiscard]] ZXObservableObject Map(std::function<Variant(const Variant&)> mapper,
                                       int = 0) const;
  // The last value that the predicate accepted.
  [[nodiscard]] ZXObservableObject Filter(std::function<bool(const Variant&)> predicate,
                                          int = 0) const;
  // One entry of a map, or one element of an array.
  [[nodiscard]] ZXObservableObject Field(std::string key, int = 0) const;
  [[nodiscard]] ZXObservableObject Field(int64_t index, int = 0) const;
  // Follows the observable that the selector chooses for the current value.
  [[nodiscard]] ZXObservableObject FlatMap(
      std::function<ZXObservableObject(const Variant&)> selector, int = 0) const;

  // The combiner's result over the current values of all inputs. Unchanged results are not passed
  // on.
  static ZXObservableObject Zip(std::initializer_list<ZXObservableObject> inputs, Combiner combiner,
                                int = 0);
  static ZXObservableObject Zip(const std::vector<ZXObservableObject>& inputs, Combiner combiner,
                                int = 0);
  // Follows the observable that the selector chooses for the current values of all inputs.
  static ZXObservableObject FlatZip(std::initializer_list<ZXObservableObject> inputs,
                                    std::function<ZXObservableObject(const Values&)> selector,
                                    int = 0);

  // Whether any handle of a range (of handles, or of reference wrappers of them) reads true.
  template <typename Iterator>
  static ZXObservableObject Or(Iterator first, Iterator last, int = 0) {
    std::vector<ZXObservableObject> inputs;
    for (; first != last; ++first) {
      inputs.push_back(static_cast<const ZXObservableObject&>(*first).Clone());
    }
    return Zip(inputs, &AnyTrue);
  }

 private:
  static Variant AnyTrue(const Values& values);
  // A null constant stands in for a missing observable.
  std::shared_ptr<ZXObservable> AsObservable() const;
  // Turns a constant kept in the handle into a node of its own.
  void MakeConstantNode();

  // A constant kept in the handle. Whether it holds one is a flag in the variant's spare byte, so
  // that a handle stays five words: a null constant is still a constant.
  class HeldConstant : public Variant {
   public:
    HeldConstant() = default;
    explicit HeldConstant(Variant value) : Variant(std::move(value)) { holder_byte_ = 1; }
    // Takes the other's constant, if any, and leaves the other without one.
    HeldConstant(HeldConstant&& other) noexcept : Variant(std::move(other)) {
      holder_byte_ = std::exchange(other.holder_byte_, 0);
    }
    HeldConstant& operator=(HeldConstant&& other) noexcept {
      Variant::operator=(std::move(other));
      holder_byte_ = std::exchange(other.holder_byte_, 0);
      return *this;
    }
    bool held() const { return holder_byte_ != 0; }
    // Gives the value away and holds no constant any more.
    Variant Release() {
      holder_byte_ = 0;
      return std::exchange(static_cast<Variant&>(*this), Variant());
    }
  };
  // Most values are constants, which would otherwise cost a node and a context on the heap.
  HeldConstant constant_;
  template <typename Handles>
  static std::vector<std::shared_ptr<ZXObservable>> ObservablesOf(const Handles& handles);
};
