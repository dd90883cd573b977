#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/variant.h"

namespace zxui {

struct BitmapInfo;

// Pixels in memory, to be filled and then shown through Drawable::Bitmap. BitmapFactory makes them.
class Bitmap : public std::enable_shared_from_this<Bitmap> {
 public:
  enum class Config : int32_t { kUnknown, kRGBA8888, kAlpha8 };

  virtual ~Bitmap() = default;

  // The address of the first row, valid until UnlockPixels(). Prefer a BitmapScope.
  virtual void* LockPixels() = 0;
  virtual void UnlockPixels() = 0;
  virtual BitmapInfo GetInfo() const = 0;

  // Scales a grid of `cells` by `cells` onto the largest square at the top left, as for a QR code.
  // Writes one byte a pixel: 0xFF where `is_set(column, row)`, and 0 elsewhere.
  virtual void Fill(uint64_t cells, const std::function<bool(uint64_t, uint64_t)>& is_set);

  // The variant holds this very bitmap; From() gives a copy of it.
  virtual Variant ToVariant() = 0;
  static std::shared_ptr<Bitmap> From(const Variant& variant);
};

// The layout of a bitmap's pixels. Rows may be padded: step through them by `row_bytes`.
struct BitmapInfo {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t row_bytes = 0;
  Bitmap::Config config = Bitmap::Config::kUnknown;
};

// Makes bitmaps on the platform's storage. The platform layer defines it.
class BitmapFactory {
 public:
  // The pixels are not cleared.
  static std::shared_ptr<Bitmap> CreateBitmap(uint32_t width, uint32_t height,
                                              Bitmap::Config config);
  // A copy of the bitmap that the variant holds; null if it holds none.
  static std::shared_ptr<Bitmap> CreateBitmap(const Variant& variant);
};

inline std::shared_ptr<Bitmap> Bitmap::From(const Variant& variant) {
  return BitmapFactory::CreateBitmap(variant);
}

// Keeps the pixels of a bitmap locked while it lives.
class BitmapScope {
 public:
  explicit BitmapScope(std::shared_ptr<Bitmap> bitmap);
  BitmapScope(const BitmapScope&) = delete;
  BitmapScope& operator=(const BitmapScope&) = delete;
  ~BitmapScope();

  // Null for a null bitmap.
  void* Address() const { return address_; }

 private:
  std::shared_ptr<Bitmap> bitmap_;
  void* address_;
};

}  // namespace zxui
