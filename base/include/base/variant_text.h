#pragma once

#include <map>
#include <set>
#include <string>

#include "base/variant.h"

namespace base::variant {

// Styled texts indent no deeper than this many levels, so that a text stays linear in its value.
inline constexpr int kMaxIndentedDepth = 32;

// The text of a variant for a log, with the value of every key of `masked_keys` hidden at any
// depth. It is one line, unless `styled` asks for a line for each entry.
std::string VariantToStringWithout(const Variant& value, const std::set<std::string>& masked_keys,
                                   bool styled = false);

// The entries of a map with their values as text (strings as they are); empty for other kinds.
std::map<std::string, std::string> VariantToStdMap(const Variant& value);

}  // namespace base::variant
