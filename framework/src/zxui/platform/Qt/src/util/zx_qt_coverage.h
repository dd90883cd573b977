#pragma once

class QPixmap;

namespace zxui {

// Qt's edits draw their caret by inverting the bytes under it, which in a transparent pixmap leaves
// colour where nothing is covered. Qt blends such a pixel one way or another, depending on where
// the span that it lies in begins, so that repainting a part shows what repainting all would not.
// Takes every colour back within its pixel's coverage, as the pixel would be if drawn with alpha.
void ClampColorToCoverage(QPixmap& pixmap);

}  // namespace zxui
