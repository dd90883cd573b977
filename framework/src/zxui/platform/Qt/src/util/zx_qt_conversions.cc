/*
 * Finds Qt's composition mode for a blend mode by using the enumerator's value as an index, so
 * that a mode added or moved in BlendMode needs the same change in the table.
 */
#include "zxui/platform/Qt/src/util/zx_qt_conversions.h"

#include <iterator>

namespace zxui {

QPainter::CompositionMode ToQtCompositionMode(BlendMode mode) {
  // In the order of BlendMode.
  static constexpr QPainter::CompositionMode kModes[] = {
      QPainter::CompositionMode_Clear,      QPainter::CompositionMode_Source,
      QPainter::CompositionMode_SourceOver, QPainter::CompositionMode_DestinationOver,
      QPainter::CompositionMode_SourceIn,   QPainter::CompositionMode_DestinationIn,
      QPainter::CompositionMode_SourceOut,  QPainter::CompositionMode_DestinationOut,
      QPainter::CompositionMode_SourceAtop, QPainter::CompositionMode_DestinationAtop,
      QPainter::CompositionMode_Xor,        QPainter::CompositionMode_Plus,
      QPainter::CompositionMode_Multiply,   QPainter::CompositionMode_Screen,
      QPainter::CompositionMode_Overlay,    QPainter::CompositionMode_Darken,
      QPainter::CompositionMode_Lighten,
  };
  // The table's 17 entries take indexes 0 to 16: 16 gives Lighten, 17 falls back to source-over.
  const auto index = static_cast<size_t>(mode);
  return index < std::size(kModes) ? kModes[index] : QPainter::CompositionMode_SourceOver;
}

}  // namespace zxui
