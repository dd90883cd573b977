#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/variant.h"
#include "framework/utility/observable.h"
#include "framework/zxui/foundation/reactive/zx_observable_object.h"
#include "framework/zxui/foundation/reactive/zx_value_conversion.h"

template <typename T>
class ZXValue;

// What every `ZXValue<T>` is underneath: a copyable holder of one observable. It converts to the
// untyped handle, so it can be passed wherever a `ZXObservableObject` is taken.
class ZXValueBase {
 public:
  // The current value in its variant form. The reference lasts until the next change.
  const Variant& SnapshotVariantValue() const { return observable_.Value(); }
  // Whether the value is a constant.
  bool IsStateless() const { return observable_.IsStateless(); }

  const ZXObservableObject& observable() const { return observable_; }
  operator ZXObservableObject() const& { return observable_.Clone(); }
  operator ZXObservableObject() && { return std::move(observable_); }

  // Ends the subscription made with `AsObserver`.
  void UnObserve() { observable_.UnObserve(); }
  // Marks a value for the reader of the code; it has no effect.
  void DebugTrace(const char* /*label*/) const {}

 protected:
  ZXValueBase() = default;
  explicit ZXValueBase(ZXObservableObject&& observable);
  explicit ZXValueBase(Variant constant);
  // Follows the cell without keeping it alive.
  explicit ZXValueBase(const framework::MutableObservable& cell);
  ZXValueBase(const ZXValueBase& other);
  ZXValueBase(ZXValueBase&& other) noexcept;
  ZXValueBase& operator=(const ZXValueBase& other);
  ZXValueBase& operator=(ZXValueBase&& other) noexcept;
  ~ZXValueBase();

  // Whether two variant forms are equal, or, with `equal` false, whether they differ.
  ZXObservableObject CompareWith(bool equal, Variant constant) const;
  ZXObservableObject CompareWith(bool equal, const ZXValueBase& other) const;

  ZXObservableObject observable_;
};

namespace zxui::internal {

template <typename U>
concept BoundValue = std::is_base_of_v<ZXValueBase, U> || std::same_as<U, ZXObservableObject> ||
    std::same_as<U, std::weak_ptr<framework::Observable>>;

// C++ turns pointers and lambdas into flags, flags into numbers and fractions into integers. A
// `ZXValue` refuses those, so that overloads on different values stay apart.
template <typename From, typename To>
concept LosesMeaning =
    !std::same_as<To, Variant> && (std::same_as<From, bool> != std::same_as<To, bool> ||
                                   (std::floating_point<From> && std::integral<To>));

template <typename U, typename T>
concept PlainValueOf = !BoundValue<std::remove_cvref_t<U>> &&
                       !LosesMeaning<std::remove_cvref_t<U>, T> && std::is_convertible_v<U, T>;

// `R`, or what the function returns when `R` is not given.
template <typename R, typename Function, typename... Arguments>
using ResultOr =
    std::conditional_t<std::is_void_v<R>,
                       std::decay_t<std::invoke_result_t<Function&, const Arguments&...>>, R>;

template <typename R, typename... Arguments, typename Function, size_t... kIndex>
ZXObservableObject::Combiner TypedCombiner(Function combiner, std::index_sequence<kIndex...>) {
  return [combiner = std::move(combiner)](const ZXObservableObject::Values& values) mutable {
    return ZXToVariant<R>(combiner(ZXFromVariant<Arguments>(*values[kIndex])...));
  };
}

template <typename R, typename Function, typename... Arguments>
auto ZipValues(Function combiner, ZXValue<Arguments>&&... values) {
  using Result = ResultOr<R, Function, Arguments...>;
  return ZXValue<Result>(ZXObservableObject::Zip(
      {std::move(values)...}, TypedCombiner<Result, Arguments...>(
                                  std::move(combiner), std::index_sequence_for<Arguments...>())));
}

// These gather the values that stand before a combiner, however many.
template <typename R, typename Values, typename Function>
auto GatherAndZip(Values values, Function combiner, int = 0) {
  return std::apply(
      [&](auto&... each) { return ZipValues<R>(std::move(combiner), std::move(each)...); }, values);
}
template <typename R, typename Values, typename Next, typename... Rest>
auto GatherAndZip(Values values, ZXValue<Next> next, Rest... rest) {
  return GatherAndZip<R>(std::tuple_cat(std::move(values), std::make_tuple(std::move(next))),
                         std::move(rest)...);
}

}  // namespace zxui::internal

// A `T` that may change: what views and modifiers take as arguments. A plain value converts to a
// constant, so `Padding(8)` and `Padding(animated_length)` are the same call. Copies follow the
// same source. "zx_value_conversion.h" says which types can be a `T`. GUI thread only.
//
//   ZXMutableValue<int> count(0);
//   ZXValue<std::string> label = count.Map([](int n) { return std::to_string(n); });
//   count.Set(1);  // Whatever is bound to `label` now shows "1".
//
// The operators work out their result type, unless it is given (`Map<Dp>(...)`). They run their
// function when the result is first read and whenever a source changes, never before. Their
// trailing integer has no effect.
template <typename T>
class ZXValue : public ZXValueBase {
 public:
  using ValueType = T;

  // A value without an observable, to be assigned later.
  ZXValue() = default;

  // A constant. Out of line, so that each builder argument in a client's chain is one call rather
  // than a variant to build and clean up, on the exception path too. Defined below the class, not
  // inline, so that the library makes it once for the common types (KELMAR_VALUE_CONSTANTS).
  template <zxui::internal::PlainValueOf<T> U = T>
  [[gnu::noinline]] ZXValue(U&& value);

  // Follows an observable that carries the variant form of `T`.
  ZXValue(ZXObservableObject&& observable) : ZXValueBase(std::move(observable)) {}
  ZXValue(std::weak_ptr<framework::Observable> cell)
      : ZXValueBase(ZXObservableObject(std::move(cell))) {}

  // The current value, read once.
  T SnapshotValue() const { return ZXFromVariant<T>(SnapshotVariantValue()); }

  // Calls `callback(const T&)` on every change, and with `notify_now` at once too, for as long as
  // this object lives. It replaces this object's earlier callback; copies do not take it along.
  template <typename Function>
  void AsObserver(Function callback, bool notify_now = false) {
    observable_.AsObserver([callback = std::move(callback)](
                               const Variant& value) mutable { callback(ZXFromVariant<T>(value)); },
                           notify_now);
  }

  // The result of `mapper(const T&)`.
  template <typename R = void, typename Function>
  [[nodiscard]] auto Map(Function mapper, int = 0) const {
    using Result = zxui::internal::ResultOr<R, Function, T>;
    return ZXValue<Result>(
        observable_.Map([mapper = std::move(mapper)](const Variant& value) mutable {
          return ZXToVariant<Result>(mapper(ZXFromVariant<T>(value)));
        }));
  }

  // The last value that `predicate(const T&)` accepted.
  template <typename Function>
  [[nodiscard]] ZXValue Filter(Function predicate, int = 0) const {
    return observable_.Filter([predicate = std::move(predicate)](const Variant& value) mutable {
      return predicate(ZXFromVariant<T>(value));
    });
  }

  // Follows the `ZXValue` that `selector(const T&)` chooses.
  template <typename R = void, typename Function>
  [[nodiscard]] auto FlatMap(Function selector, int = 0) const {
    using Given = std::conditional_t<std::is_void_v<R>, void, ZXValue<R>>;
    using Result = ZXValue<typename zxui::internal::ResultOr<Given, Function, T>::ValueType>;
    return Result(observable_.FlatMap(
        [selector = std::move(selector)](const Variant& value) mutable -> ZXObservableObject {
          return Result(selector(ZXFromVariant<T>(value)));
        }));
  }

  // The result of `combiner(const T&, const B&)`. `ZXOperators::Zip` takes more values.
  template <typename R = void, typename B, typename Function>
  [[nodiscard]] auto Zip(ZXValue<B> other, Function combiner, int = 0) const {
    return zxui::internal::ZipValues<R>(std::move(combiner), ZXValue(*this), std::move(other));
  }

  // Comparisons are bound values too. They compare the variant forms.
  ZXValue<bool> operator==(const T& constant) const {
    return CompareWith(true, ZXToVariant(constant));
  }
  ZXValue<bool> operator!=(const T& constant) const {
    return CompareWith(false, ZXToVariant(constant));
  }
  template <std::same_as<T> U>
  ZXValue<bool> operator==(const ZXValue<U>& other) const {
    return ZipCompare(true, *this, other);
  }
  template <std::same_as<T> U>
  ZXValue<bool> operator!=(const ZXValue<U>& other) const {
    return ZipCompare(false, *this, other);
  }
  static ZXValue<bool> ZipCompare(bool equal, const ZXValue& a, const ZXValue& b) {
    return a.CompareWith(equal, b);
  }

 protected:
  // For `ZXMutableValue`, which keeps the cell alive; made in the library.
  explicit ZXValue(const framework::MutableObservable& cell) : ZXValueBase(cell) {}
};

template <typename T>
template <zxui::internal::PlainValueOf<T> U>
ZXValue<T>::ZXValue(U&& value) : ZXValueBase(ZXToVariant<T>(std::forward<U>(value))) {}

// The constants of `ZXValue<T>` made from a `U`, moved, constant or not: declared `extern` where a
// client file sees them and made once in the library, so that a client file calls them rather than
// instantiating them. A file that does not see the declaration makes its own copy, as with any
// other type.
#define KELMAR_VALUE_CONSTANTS_FROM(Keyword, T, U) \
  Keyword template ZXValue<T>::ZXValue(U&&);       \
  Keyword template ZXValue<T>::ZXValue(const U&);  \
  Keyword template ZXValue<T>::ZXValue(U&)
#define KELMAR_VALUE_CONSTANTS(Keyword, T) KELMAR_VALUE_CONSTANTS_FROM(Keyword, T, T)

KELMAR_VALUE_CONSTANTS(extern, bool);
KELMAR_VALUE_CONSTANTS(extern, int);
KELMAR_VALUE_CONSTANTS(extern, double);
KELMAR_VALUE_CONSTANTS_FROM(extern, double, int);
KELMAR_VALUE_CONSTANTS(extern, std::string);

namespace zxui::internal {

// False on a thread other than the GUI thread, where a set is refused; the first refusal of each
// is logged.
bool MaySet();
bool MaySetIfNotEqual();

}  // namespace zxui::internal

// A value that can be set: the state of a piece of UI. Copies share the state, so capture it by
// value. It is set on the GUI thread only; a set from another thread is logged and ignored. It
// passes for a `ZXValue<T>`, but only `ZXMutableValue`s keep the state alive: hold one for as long
// as anything is bound to it.
template <typename T>
class ZXMutableValue : public ZXValue<T> {
 public:
  ZXMutableValue() : ZXMutableValue(T()) {}
  explicit ZXMutableValue(const T& initial)
      : ZXMutableValue(framework::MutableObservable(ZXToVariant(initial))) {}
  // A typed face for a cell that carries the variant form of `T`.
  explicit ZXMutableValue(framework::MutableObservable cell)
      : ZXValue<T>(cell), cell_(std::move(cell)) {}

  void Set(const T& value) const {
    if (zxui::internal::MaySet()) cell_.Set(ZXToVariant(value));
  }
  // Returns whether the value differed and was set.
  bool SetIfNotEqual(const T& value) const {
    return zxui::internal::MaySetIfNotEqual() && cell_.SetIfNotEqual(ZXToVariant(value));
  }

  // The read-only side.
  ZXValue<T> AsValue() const { return *this; }
  const framework::MutableObservable& cell() const { return cell_; }

 private:
  framework::MutableObservable cell_;
};

// Operators over several values. A source without a value reads as false, zero or empty.
struct ZXOperators {
  static ZXValue<bool> And(ZXValue<bool> a, ZXValue<bool> b);
  static ZXValue<bool> Or(ZXValue<bool> a, ZXValue<bool> b);
  // A source without a value gives no value.
  static ZXValue<bool> Not(const ZXValue<bool>& value);

  template <typename T>
  static ZXValue<bool> NotEquals(const ZXValue<T>& value, const std::type_identity_t<T>& constant) {
    return value != constant;
  }

  // The result of `combiner` over the current values, in their order.
  template <typename R = void, typename A, typename Function>
  static auto Zip(ZXValue<A> a, Function combiner, int = 0) {
    return zxui::internal::ZipValues<R>(std::move(combiner), std::move(a));
  }
  template <typename R = void, typename A, typename B, typename Function>
  static auto Zip(ZXValue<A> a, ZXValue<B> b, Function combiner, int = 0) {
    return zxui::internal::ZipValues<R>(std::move(combiner), std::move(a), std::move(b));
  }
  template <typename R = void, typename A, typename B, typename C, typename Function>
  static auto Zip(ZXValue<A> a, ZXValue<B> b, ZXValue<C> c, Function combiner, int = 0) {
    return zxui::internal::ZipValues<R>(std::move(combiner), std::move(a), std::move(b),
                                        std::move(c));
  }
  template <typename R = void, typename A, typename B, typename C, typename D, typename Function>
  static auto Zip(ZXValue<A> a, ZXValue<B> b, ZXValue<C> c, ZXValue<D> d, Function combiner,
                  int = 0) {
    return zxui::internal::ZipValues<R>(std::move(combiner), std::move(a), std::move(b),
                                        std::move(c), std::move(d));
  }
  // Five values or more, and then the combiner.
  template <typename R = void, typename A, typename B, typename C, typename D, typename E,
            typename... Rest>
  static auto Zip(ZXValue<A> a, ZXValue<B> b, ZXValue<C> c, ZXValue<D> d, ZXValue<E> e,
                  Rest... rest) {
    return zxui::internal::GatherAndZip<R>(
        std::make_tuple(std::move(a), std::move(b), std::move(c), std::move(d), std::move(e)),
        std::move(rest)...);
  }
};
