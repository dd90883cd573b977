/*
 * Paints a grid of on and off cells into a bitmap's pixels, holding the pixel lock through a scope
 * object for as long as it writes.
 */
#include "framework/zxui/foundation/graphics/image/zx_bitmap.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"

namespace zxui {

// The filter receives column, then row, and runs once per pixel, not once per cell, so it should
// be cheap.
void Bitmap::Fill(uint64_t cells, const std::function<bool(uint64_t, uint64_t)>& is_set) {
  if (!is_set) {
    KLOG(kError) << "must have filter";
    return;
  }
  if (cells == 0) {
    KLOG(kError) << "must gather 0";
    return;
  }

  const BitmapInfo info = GetInfo();
  // The grid is square and fills the top left; pixels beyond the shorter side are left as they
  // were.
  const uint32_t side = std::min(info.width, info.height);
  const double pixels_per_cell = side / static_cast<double>(cells);
  const auto cell_at = [&](uint32_t pixel) {
    // Rounding can reach one past the last cell: with 100 pixels and 10 cells, pixel 99 gives 9.9,
    // rounds to 10 and is held to 9.
    return std::min(static_cast<uint64_t>(std::round(pixel / pixels_per_cell)), cells - 1);
  };

  // The bitmap must already be owned by a shared_ptr for shared_from_this to work. The lock ends
  // on every return below.
  const BitmapScope pixels(shared_from_this());
  auto* row = static_cast<uint8_t*>(pixels.Address());
  if (!row) return;
  // Rows are row_bytes apart, which may exceed the width, and each pixel written is one byte.
  for (uint32_t y = 0; y < side; ++y, row += info.row_bytes) {
    for (uint32_t x = 0; x < side; ++x) row[x] = is_set(cell_at(x), cell_at(y)) ? 0xFF : 0;
  }
}

// The address is read through bitmap_, so that member must be declared, and thus initialised,
// before address_.
BitmapScope::BitmapScope(std::shared_ptr<Bitmap> bitmap)
    : bitmap_(std::move(bitmap)), address_(bitmap_ ? bitmap_->LockPixels() : nullptr) {}

BitmapScope::~BitmapScope() {
  if (bitmap_) bitmap_->UnlockPixels();
}

}  // namespace zxui
