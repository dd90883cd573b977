/*
 * Backs the framework's bitmaps with a QImage, and creates them either blank in size or as a copy
 * of one held in a variant.
 */
#include "zxui/platform/Qt/src/widget/image/zx_qt_bitmap.h"

#include "base/log.h"

namespace zxui {

ZXQtBitmap::ZXQtBitmap(uint32_t width, uint32_t height, Config config)
    : image_(static_cast<int>(width), static_cast<int>(height),
             config == Config::kAlpha8 ? QImage::Format_Alpha8 : QImage::Format_RGBA8888),
      config_(config) {
  // The bitmap is still created, with RGBA pixels, and reports kUnknown as its config.
  if (config == Config::kUnknown) KLOG(kError) << "unsupported format";
}

std::shared_ptr<ZXQtBitmap> ZXQtBitmap::HeldBy(const Variant& variant) {
  return std::dynamic_pointer_cast<ZXQtBitmap>(variant.AsShared<Bitmap>());
}

BitmapInfo ZXQtBitmap::GetInfo() const {
  // Rows are padded to four bytes, so walk them by the stride: an alpha bitmap 5 pixels wide has
  // rows of 8 bytes.
  return {static_cast<uint32_t>(image_.width()), static_cast<uint32_t>(image_.height()),
          static_cast<uint32_t>(image_.bytesPerLine()), config_};
}

// Needs a bitmap owned by a shared_ptr, as `CreateBitmap` makes it.
Variant ZXQtBitmap::ToVariant() { return Variant(shared_from_this()); }

std::shared_ptr<Bitmap> BitmapFactory::CreateBitmap(uint32_t width, uint32_t height,
                                                    Bitmap::Config config) {
  return std::make_shared<ZXQtBitmap>(width, height, config);
}

std::shared_ptr<Bitmap> BitmapFactory::CreateBitmap(const Variant& variant) {
  const auto original = ZXQtBitmap::HeldBy(variant);
  return original ? std::make_shared<ZXQtBitmap>(*original) : nullptr;
}

}  // namespace zxui
