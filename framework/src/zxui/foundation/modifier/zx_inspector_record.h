#pragma once

#include <cstdint>
#include <typeinfo>

#include "base/type_name.h"
#include "base/variant.h"
#include "framework/zxui/foundation/modifier/zx_modifier_element.h"

namespace zxui {

// The entries that every inspector record starts with: the object's address and dynamic class.
template <typename T>
Variant IdentityRecord(const T& object) {
  return VariantMap{{"ref", reinterpret_cast<int64_t>(&object)},
                    {"class", base::TypeName(typeid(object))}};
}

// An element's class and current value.
inline Variant ElementRecord(const ModifierElement& element) {
  return VariantMap{{"class", base::TypeName(typeid(element))},
                    {"property", element.property().Value()}};
}

}  // namespace zxui
