/*
 * Describes an image as a type tag plus a Variant whose content depends on that tag: a string for
 * paths, addresses and encoded text, or a structured form for bitmaps and nine-patches. The
 * factories keep the two in step and load or decode nothing themselves. An AnimResource wraps a
 * drawable and reads the same form.
 */
#include "framework/zxui/foundation/graphics/image/zx_drawable.h"

#include "framework/zxui/foundation/graphics/image/zx_bitmap.h"

namespace zxui {

Drawable Drawable::Empty() { return {Type::kEmpty, ""}; }

Drawable Drawable::AssetImage(const std::string& path) { return {Type::kAssetImage, path}; }

Drawable Drawable::FileImage(const std::string& path) { return {Type::kFileImage, path}; }

Drawable Drawable::NetworkImage(const std::string& address) {
  return {Type::kNetworkImage, address};
}

// A null bitmap becomes the empty drawable, so bitmap->ToVariant() is not reached through a null
// pointer.
Drawable Drawable::Bitmap(const std::shared_ptr<zxui::Bitmap>& bitmap) {
  return bitmap ? Drawable(Type::kBitmap, bitmap->ToVariant()) : Empty();
}

Drawable Drawable::RawSVGString(const std::string& svg) { return {Type::kRawSVGString, svg}; }

Drawable Drawable::Base64String(const std::string& encoded_image) {
  return {Type::kBase64String, encoded_image};
}

// The patch data and the path share one map, because a drawable has a single data slot.
Drawable Drawable::NinePatchImage(const std::string& path, const NinePatch& nine_patch) {
  return {Type::kNinePatchImage,
          VariantMap{{"nine_patch", nine_patch.ToVariant()}, {"path", path}}};
}

// The data is taken as it stands, without checking that it suits the tag.
Drawable Drawable::From(const Variant& variant) {
  return {variant.Get("type").AsEnum<Type>(), variant.Get("data")};
}

// For callers whose variant may be absent: null gives the empty drawable.
Drawable Drawable::FromVariant(const Variant* variant) {
  return variant ? From(*variant) : Empty();
}

Variant Drawable::ToVariant() const { return VariantMap{{"data", data_}, {"type", type_}}; }

// Compares member by member, so a field added to the class joins the comparison by itself.
bool Drawable::operator==(const Drawable& other) const = default;

AnimResource AnimResource::Empty() { return AnimResource(Drawable::Empty()); }

// The path is taken as an asset path, not as a file or network address.
AnimResource AnimResource::General(const std::string& path) {
  return AnimResource(Drawable::AssetImage(path));
}

AnimResource AnimResource::From(const Variant& variant) {
  return AnimResource(Drawable::From(variant));
}

}  // namespace zxui
