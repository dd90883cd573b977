#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "framework/zxui/foundation/reactive/zx_value.h"

namespace zxui::internal {

// The result of `combiner` over the values. Most builder arguments are constants, and those give a
// constant at once, so `combiner` must depend on nothing but its arguments.
template <typename Combiner, typename... T>
auto Combine(Combiner combiner, const ZXValue<T>&... values)
    -> ZXValue<std::invoke_result_t<Combiner, const T&...>> {
  if ((values.IsStateless() && ...)) return combiner(values.SnapshotValue()...);
  if constexpr (sizeof...(T) == 1) {
    return (values.Map(std::move(combiner)), ...);
  } else {
    return ZXOperators::Zip(values..., std::move(combiner));
  }
}

// The `Record` whose constructor takes the values.
template <typename Record, typename... T>
ZXValue<Record> CombineInto(const ZXValue<T>&... values) {
  return Combine([](const T&... fields) { return Record{fields...}; }, values...);
}

// The same for the two coordinates of an offset. They are often animated along one axis only, and
// following one value costs less than following two.
template <typename Record, typename T>
ZXValue<Record> CombineAxes(const ZXValue<T>& x, const ZXValue<T>& y) {
  if (y.IsStateless()) return Combine([at = y.SnapshotValue()](T v) { return Record{v, at}; }, x);
  if (x.IsStateless()) return Combine([at = x.SnapshotValue()](T v) { return Record{at, v}; }, y);
  return CombineInto<Record>(x, y);
}

}  // namespace zxui::internal
