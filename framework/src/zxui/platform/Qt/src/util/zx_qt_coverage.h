#pragma once

#include <cmath>
#include <cstdint>

class QImage;
class QPixmap;
class QPoint;
class QRect;
class QRectF;
class QRegion;

namespace zxui {

// `value == std::round(value)` without the call into the maths library, which a paint makes
// several times: every double of 2^52 or more is whole, and a smaller one converts exactly.
inline bool IsWhole(double value) {
  constexpr double kAllWhole = 0x1p52;
  return std::abs(value) < kAllWhole ? static_cast<double>(static_cast<int64_t>(value)) == value
                                     : !std::isnan(value);
}

// Qt's edits draw their caret by inverting the bytes under it, which in a transparent pixmap leaves
// colour where nothing is covered. Qt blends such a pixel one way or another, depending on where
// the span that it lies in begins, so that repainting a part shows what repainting all would not.
// Takes every colour back within its pixel's coverage, as the pixel would be if drawn with alpha.
void ClampColorToCoverage(QPixmap& pixmap);

// Takes out of `image`, which is premultiplied, the inversions that left colour beyond a pixel's
// coverage, and answers where they lay: opaque white there, transparent elsewhere. Each such pixel
// gets back the colour it had before it was inverted, so that drawing `image` and then the answer
// in difference mode over what lies beneath inverts that as the caret would have, drawn there.
QImage TakeInversions(QImage& image);

// The whole logical pixels of a widget whose update reaches every device pixel that `rect` touches.
// Qt rounds the edges of an update to device pixels, so that off whole device pixels an edge that
// falls inside one may leave it out, though what is drawn there covers part of it.
// Which edges fall so depends on where the widget lies in its native window: `origin`, in logical
// pixels. On a whole ratio this is `rect.toAlignedRect()`.
QRect DeviceCoveringRect(const QRectF& rect, double ratio, QPoint origin);

// The whole logical pixels that the device pixels of a widget's update of `region` touch. An edge
// that Qt rounds outwards takes in a device pixel that lies partly beyond the region, so that what
// is drawn there must be painted too.
QRegion DeviceReach(const QRegion& region, double ratio, QPoint origin);

}  // namespace zxui
