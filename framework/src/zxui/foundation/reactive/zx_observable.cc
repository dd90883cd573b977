/*
 * Keeps observers by id and passes them values, and provides a cheap comparison for telling
 * whether a value has changed. The comparison may answer false for equal values when a full answer
 * would cost too much, so false means only that they are not known to be equal.
 */
#include "framework/zxui/foundation/reactive/zx_observable.h"

#include <algorithm>
#include <utility>

#include "base/log.h"

namespace {

constexpr size_t kMaxComparedEntries = 5;
constexpr unsigned kMaxComparedDepth = 1;

}  // namespace

ZXObservable::ZXObservable() = default;
ZXObservable::~ZXObservable() = default;

bool ZXObservable::Observe(uint64_t id, Observer callback) {
  if (!callback) return false;
  if (observers_.Add(id, std::move(callback))) return true;
  KLOG(kError) << "Observer already exist, please check!";
  return false;
}

bool ZXObservable::UnObserve(uint64_t id) { return observers_.Remove(id); }

void ZXObservable::Replay(uint64_t id) {
  observers_.Visit(id, [this](const Observer& observer) { observer(Variant(Value())); });
}

void ZXObservable::NotifyObservers(const Variant& value) { NotifyInLine(value); }

bool ZXObservable::FastEqualsOfKind(const Variant& a, const Variant& b, unsigned depth) {
  const auto cheap_to_compare = [&] {
    // Checking one size is enough, since ranges of different lengths compare unequal anyway. An
    // array of 6 entries counts as different even from an identical one.
    return depth <= kMaxComparedDepth && a.Size() <= kMaxComparedEntries;
  };
  const auto equal = [depth](const Variant& x, const Variant& y) {
    // Copies share their elements, which must not pass for unchanged by their address alone.
    return &x == &y ? FastEquals(Variant(x), y, depth + 1) : FastEquals(x, y, depth + 1);
  };
  switch (a.Type()) {
    case VariantType::kNull:
    case VariantType::kBoolean:
    case VariantType::kInteger:
    case VariantType::kString:
      return a == b;
    case VariantType::kDouble:
      // A NaN is unequal even to itself, so it counts as different each time.
      return a.AsDouble() == b.AsDouble();
    case VariantType::kArray:
      return cheap_to_compare() && std::ranges::equal(a.AsArray(), b.AsArray(), equal);
    case VariantType::kMap:
      return cheap_to_compare() &&
             std::ranges::equal(a.AsMap(), b.AsMap(), [&](const auto& x, const auto& y) {
               return x.first == y.first && equal(x.second, y.second);
             });
    case VariantType::kRawPointer:
    case VariantType::kSharedPointer:
    case VariantType::kWeakPointer:
      // The same address does not show that the object behind it is unchanged, so pointers are not
      // reported as equal.
      break;
  }
  return false;
}
