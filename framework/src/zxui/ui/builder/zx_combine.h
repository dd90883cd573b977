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

}  // namespace zxui::internal
