/*
 * Holds a value that may be absent and tells its observers of a change with the new and the old
 * value. Copies of a MutableObservable share one cell, so a write through one is seen through the
 * others, which is also why the setters can be const. A handle without a cell reads as empty and
 * ignores writes.
 */
#include "framework/utility/observable.h"

#include <optional>
#include <utility>

#include "framework/utility/keyed_observers.h"

namespace framework {

class ObservableImpl final : public Observable {
 public:
  explicit ObservableImpl(std::optional<Variant> value) : value_(std::move(value)) {}

  const Variant& Value() const override { return value_ ? *value_ : GetEmptyVariant(); }
  bool HasValue() const override { return value_.has_value(); }

  std::shared_ptr<Variant> PickValue() override {
    // Leaves the cell empty without telling the observers, unlike Clear.
    if (!value_) return nullptr;
    return std::make_shared<Variant>(*std::exchange(value_, std::nullopt));
  }

  bool Observe(uint64_t id, Observer observer) override {
    // An empty observer is refused here because Notify calls each one unchecked.
    return observer && observers_.Add(id, std::move(observer));
  }
  bool UnObserve(uint64_t id) override { return observers_.Remove(id); }

  void Set(const Variant& value) {
    // The cell already holds the new value when the observers run, so one that reads it back
    // agrees with what it was told. The first value ever set is reported with a default Variant as
    // the old one.
    const Variant old_value = value_ ? std::exchange(*value_, value) : Variant();
    if (!value_) value_.emplace(value);
    Notify(value, old_value);
  }

  void Clear() {
    Notify(GetEmptyVariant(), std::exchange(value_, std::nullopt).value_or(Variant()));
  }

 private:
  // The observers get this call's own pair of values, since they may set the cell or destroy it.
  void Notify(const Variant& value, const Variant& old_value) {
    observers_.ForEach([&](const Observer& observer) { observer(value, old_value); });
  }

  std::optional<Variant> value_;
  KeyedObservers<Observer> observers_;
};

const Variant& GetEmptyVariant() { return Variant::EmptyVariant(); }

MutableObservable::MutableObservable() : impl_(std::make_shared<ObservableImpl>(std::nullopt)) {}

MutableObservable::MutableObservable(Variant value)
    : impl_(std::make_shared<ObservableImpl>(std::move(value))) {}

MutableObservable::MutableObservable(const MutableObservable& other) = default;
MutableObservable::MutableObservable(MutableObservable&& other) noexcept = default;
MutableObservable& MutableObservable::operator=(const MutableObservable& other) = default;
MutableObservable& MutableObservable::operator=(MutableObservable&& other) noexcept = default;
MutableObservable::~MutableObservable() = default;

void MutableObservable::Set(Variant value) const {
  // The observers are handed a reference to this by-value parameter, which outlives the
  // notification even if one of them drops the cell.
  if (impl_) impl_->Set(value);
}

void MutableObservable::Set(const std::shared_ptr<Variant>& value) const {
  if (!impl_) return;
  if (value) {
    // The copy keeps the reported value steady should an observer change the caller's variant
    // meanwhile.
    impl_->Set(Variant(*value));
  } else {
    impl_->Clear();
  }
}

bool MutableObservable::SetIfNotEqual(Variant value) const {
  // An absent value compares as the empty variant, so setting an empty variant on a cell without a
  // value does nothing and HasValue stays false.
  if (value == Value()) return false;
  Set(std::move(value));
  return true;
}

bool MutableObservable::SetIfNotEqual(const std::shared_ptr<Variant>& value) const {
  if ((value ? *value : GetEmptyVariant()) == Value()) return false;
  Set(value);
  return true;
}

const Variant& MutableObservable::Value() const {
  return impl_ ? impl_->Value() : GetEmptyVariant();
}

bool MutableObservable::HasValue() const { return impl_ && impl_->HasValue(); }

std::shared_ptr<Variant> MutableObservable::PickValue() const {
  return impl_ ? impl_->PickValue() : nullptr;
}

std::weak_ptr<Observable> MutableObservable::AsWeakObservable() const { return impl_; }

}  // namespace framework
