#pragma once

#include <map>
#include <set>
#include <string>

#include "base/variant.h"

// Variants as text for the log. The values of personal and secret keys (names, telephone numbers,
// e-mail addresses, meeting titles, passwords) are masked at any depth. Any thread.
namespace framework {

// "null" for a null pointer.
std::string VariantToString(const Variant* value);
inline std::string VariantToString(const Variant& value) { return VariantToString(&value); }

// Masks the values of `keys` as well. With `styled`, each entry has a line of its own.
std::string VariantToStringWithout(const Variant* value, const std::set<std::string>& keys,
                                   bool styled = false);

// The length, then each element after its index.
std::string VariantArrayToString(const VariantArray& array);

// The entries of a map with their values as text. Nothing is masked.
std::map<std::string, std::string> VariantToStdMap(const Variant& value);

}  // namespace framework
