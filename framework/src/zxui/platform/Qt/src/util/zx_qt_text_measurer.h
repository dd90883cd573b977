#pragma once

#include <QFont>

#include "framework/zxui/ui/text/zx_text_measurer.h"

namespace zxui {

class SpanStyle;
struct TextUnit;

// What a font size of 1 em counts as.
inline constexpr double kSpPerEm = 16;

// Text styles in terms of Qt's fonts.
class ZXQtTextMeasurer final : public TextMeasurer {
 public:
  double MeasureWidth(const std::string& text, const Paint& paint, Density* density) override;
  FontMetrics GetFontMetrics(const Paint& paint, Density* density) override;

  // The application font with the style's size (12 sp without one), weight, slant and spacing.
  // Either argument may be null.
  static QFont StyleToFont(const SpanStyle* style, Density* density);
};

// The whole pixel size of a font size under a font scale.
int CalcFontPixelSize(const TextUnit& size, double scale);

// A spacing in sp is taken as pixels, one in em as a factor on each letter's width.
void UpdateLetterSpacing(QFont& font, const TextUnit& spacing);

// Cuts a weight down to its hundreds.
int NormalizeFontWeight(int weight);

// Sets the weight, or the nearest one that looks right in the font's family.
void ApplyFontWeight(QFont& font, int weight);

// An equal font that an earlier caller has been given, if any: those share what Qt keeps for a
// font, its private part and the font engines found for it, where each copy changed on its own
// would have its own and look its engines up again.
QFont SharedFont(const QFont& font);

// `font` at `pixels`, as `QFont::setPixelSize` makes it, shared as `SharedFont` shares it. Many
// texts set one size on one font, and each would otherwise copy the font's private part to change
// it.
QFont SharedFontWithPixelSize(const QFont& font, int pixels);

}  // namespace zxui
