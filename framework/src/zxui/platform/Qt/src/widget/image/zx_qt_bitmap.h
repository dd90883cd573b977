#pragma once

#include <QImage>

#include "framework/zxui/foundation/graphics/image/zx_bitmap.h"

namespace zxui {

// A bitmap whose pixels live in a QImage. Copies share them until one of them is locked.
class ZXQtBitmap final : public Bitmap {
 public:
  ZXQtBitmap(uint32_t width, uint32_t height, Config config);

  // The bitmap that `ToVariant` put into the variant; null if there is none.
  static std::shared_ptr<ZXQtBitmap> HeldBy(const Variant& variant);

  void* LockPixels() override { return image_.bits(); }
  void UnlockPixels() override {}
  BitmapInfo GetInfo() const override;
  Variant ToVariant() override;

  const QImage& image() const { return image_; }

 private:
  QImage image_;
  Config config_;
};

}  // namespace zxui
