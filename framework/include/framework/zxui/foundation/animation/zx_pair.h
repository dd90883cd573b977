/*
 * Carries two values of one type into a variant map and back by key, so both directions must use
 * the same key names.
 */
#pragma once

#include "base/variant.h"
#include "framework/zxui/foundation/reactive/zx_value_conversion.h"

// Two values that travel together. The variant form is {"first", "second"}.
template <typename T>
struct ZXPair {
  static ZXPair From(const Variant& variant) {
    return {ZXFromVariant<T>(variant.Get("first")), ZXFromVariant<T>(variant.Get("second"))};
  }
  Variant ToVariant() const {
    return VariantMap{{"first", ZXToVariant(first)}, {"second", ZXToVariant(second)}};
  }

  // There is no tolerance: pairs of doubles that differ only by rounding are unequal.
  bool operator==(const ZXPair&) const = default;

  // The braces make a default pair of doubles (0, 0), not indeterminate.
  T first{};
  T second{};
};

namespace zxui {

inline Variant DoublePairToVariant(const ZXPair<double>& pair) { return pair.ToVariant(); }
inline ZXPair<double> DoublePairFromVariant(const Variant& variant) {
  return ZXPair<double>::From(variant);
}

}  // namespace zxui
