/*
 * Converts font weights and families to and from Variant. A family is a type tag plus a data map,
 * and the map holds names only for families made by Of.
 */
#include "framework/zxui/foundation/graphics/text/zx_font.h"

namespace zxui {

FontWeight FontWeight::From(const Variant& variant) { return FontWeight(variant.AsInt32()); }

Variant FontWeight::ToVariant() const { return weight_; }

FontFamily FontFamily::Default() { return {Type::Default, VariantMap()}; }

FontFamily FontFamily::Monospace() { return {Type::Monospace, VariantMap()}; }

FontFamily FontFamily::Of(const std::string& family, const std::string& style) {
  return {Type::Named, VariantMap{{"family", family}, {"style", style}}};
}

std::string FontFamily::family() const { return data_.GetString("family"); }

std::string FontFamily::style() const { return data_.GetString("style"); }

FontFamily FontFamily::From(const Variant& variant) {
  // Reads the same two keys that ToVariant writes, so a family survives the round trip.
  return {variant.Get("type").AsEnum<Type>(), variant.Get("data")};
}

Variant FontFamily::ToVariant() const { return VariantMap{{"data", data_}, {"type", type_}}; }

// Compares member by member, so two named families differ if only their style differs.
bool FontFamily::operator==(const FontFamily& other) const = default;

}  // namespace zxui
