#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/image/zx_nine_patch.h"

namespace zxui {

class Bitmap;

// Names the source of an image. The view that shows it does the loading.
class Drawable {
 public:
  enum class Type : int32_t {
    kEmpty,
    kAssetImage,
    kFileImage,
    kNetworkImage,
    kBitmap,
    kRawSVGString,
    kBase64String,
    kNinePatchImage,
  };

  static Drawable Empty();
  static Drawable AssetImage(const std::string& path);
  static Drawable FileImage(const std::string& path);
  static Drawable NetworkImage(const std::string& address);
  static Drawable Bitmap(const std::shared_ptr<zxui::Bitmap>& bitmap);
  static Drawable RawSVGString(const std::string& svg);
  static Drawable Base64String(const std::string& encoded_image);
  static Drawable NinePatchImage(const std::string& path, const NinePatch& nine_patch);

  Type type() const { return type_; }
  // The factory's string, the bitmap's variant form, or {"path", "nine_patch"}.
  const Variant& data() const { return data_; }

  // The variant form is {"type", "data"}.
  static Drawable From(const Variant& variant);
  static Drawable FromVariant(const Variant* variant);
  Variant ToVariant() const;

  bool operator==(const Drawable& other) const;

 private:
  Drawable(Type type, Variant data) : type_(type), data_(std::move(data)) {}

  Type type_;
  Variant data_;
};

// Names the source of an animation. Its variant form is that of a drawable.
class AnimResource {
 public:
  static AnimResource Empty();
  // The animation file at `path` among the assets.
  static AnimResource General(const std::string& path);

  const Drawable& drawable() const { return drawable_; }

  static AnimResource From(const Variant& variant);
  Variant ToVariant() const { return drawable_.ToVariant(); }

  bool operator==(const AnimResource&) const = default;

 private:
  explicit AnimResource(Drawable drawable) : drawable_(std::move(drawable)) {}

  Drawable drawable_;
};

}  // namespace zxui
