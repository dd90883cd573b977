/*
 * Turns text styles into Qt fonts and measures text with them. `StyleToFont` settles pixel size,
 * spacing, slant and weight, and both the width and the vertical metrics are taken from the font
 * it makes. The last two functions hand out shared copies of equal fonts, which they keep in
 * static variables without a lock, so their callers must stay on one thread.
 */
#include "zxui/platform/Qt/src/util/zx_qt_text_measurer.h"

#include <algorithm>

#include <QFontMetrics>
#include <QSet>

#include "base/log.h"
#include "framework/zxui/foundation/graphics/paint/zx_paint.h"
#include "framework/zxui/foundation/graphics/text/zx_span_style.h"
#include "framework/zxui/foundation/reactive/zx_density.h"
#include "zxui/platform/Qt/src/util/zx_qt_text_helper.h"

namespace zxui {
namespace {

constexpr TextUnit kDefaultFontSize(12, TextUnitType::Sp);

// The PingFang families are capped at DemiBold. YaHei is given one of four weights: 700 and up
// becomes Bold, 600 becomes Medium, 400 stays Normal, and 300 or less becomes Light. Other
// families keep the weight asked for.
int WeightInFamily(const QString& family, int weight) {
  if (family == u"PingFang SC" || family == u"PingFang TC" || family == u"PingFang HK") {
    return std::min<int>(weight, QFont::DemiBold);
  }
  if (family != u"Microsoft YaHei") return weight;
  if (weight >= QFont::Bold) return QFont::Bold;
  if (weight >= QFont::Medium) return QFont::Medium;
  return weight > QFont::Light ? QFont::Normal : QFont::Light;
}

// Equal fonts may differ in what was set on them, which a painter fills in from its device: only
// those that do not are shared.
struct SharableFont {
  QFont font;

  bool operator==(const SharableFont& other) const {
    return font == other.font && font.resolveMask() == other.font.resolveMask();
  }
};

// Takes in just what `operator==` compares, as equal keys must have equal hashes for `QSet` to
// find them.
size_t qHash(const SharableFont& key, size_t seed = 0) {
  return qHashMulti(seed, key.font, key.font.resolveMask());
}

}  // namespace

std::unique_ptr<TextMeasurer> CreateZXQtTextMeasurer() {
  return std::make_unique<ZXQtTextMeasurer>();
}

double ZXQtTextMeasurer::MeasureWidth(const std::string& text, const Paint& paint,
                                      Density* density) {
  if (text.empty()) return 0;
  ZXQtTextHelper lines;
  lines.SetFont(StyleToFont(paint.text_style(), density));
  lines.SetText(QString::fromStdString(text));
  return lines.LayoutSize().width();
}

FontMetrics ZXQtTextMeasurer::GetFontMetrics(const Paint& paint, Density* density) {
  const QFontMetrics metrics(StyleToFont(paint.text_style(), density));
  // Qt counts the ascent as a positive distance above the baseline; here up is negative, so an
  // ascent of 11 is given as -11.
  return {.ascent = -static_cast<double>(metrics.ascent()),
          .descent = static_cast<double>(metrics.descent()),
          .leading = static_cast<double>(metrics.leading())};
}

QFont ZXQtTextMeasurer::StyleToFont(const SpanStyle* style, Density* density) {
  if (!density) KLOG(kWarning) << "no density!";
  const TextUnit size = style ? style->font_size().value_or(kDefaultFontSize) : kDefaultFontSize;
  QFont font;
  // A missing density has only been logged by now, and counts as a font scale of 1.
  font.setPixelSize(CalcFontPixelSize(size, density ? density->font_scale() : 1.0));
  if (!style) return font;

  if (const auto& spacing = style->letter_spacing()) UpdateLetterSpacing(font, *spacing);
  if (const auto& slant = style->font_style()) font.setItalic(*slant == FontStyle::Italic);
  if (const auto& weight = style->font_weight()) {
    ApplyFontWeight(font, NormalizeFontWeight(weight->weight()));
  }
  return font;
}

int CalcFontPixelSize(const TextUnit& size, double scale) {
  if (size.isSp()) return qRound(size.value * scale);
  // The em becomes sp first: 1.5 em at a scale of 1.25 is 1.5 * 16 * 1.25 = 30 pixels.
  if (size.isEm()) return qRound(size.value * kSpPerEm * scale);
  KLOG(kInfo) << "text unit type: " << size.type << " is unsupported, use raw value instead.";
  return qRound(size.value);
}

void UpdateLetterSpacing(QFont& font, const TextUnit& spacing) {
  if (spacing.isSp()) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing.value);
  } else if (spacing.isEm()) {
    font.setLetterSpacing(QFont::PercentageSpacing, spacing.value * 100);
  } else {
    KLOG(kError) << "letter spacing type: " << spacing.type << " is unsupported.";
  }
}

// The integer division drops the remainder: 650 / 100 is 6, which gives 600.
int NormalizeFontWeight(int weight) { return weight / 100 * 100; }

void ApplyFontWeight(QFont& font, int weight) {
  // The family is read from the font, so it has to be set before the weight is.
  font.setWeight(static_cast<QFont::Weight>(WeightInFamily(font.family(), weight)));
}

QFont SharedFont(const QFont& font) {
  // Far more than the fonts of a screen; past it, the earlier ones are forgotten.
  constexpr qsizetype kMaxFonts = 64;
  // Never destroyed: a font must not outlive the application's font cache.
  static auto* const fonts = new QSet<SharableFont>;
  // Texts come in runs of one font, and comparing a font costs far less than hashing it.
  static auto* const last = new SharableFont;
  // The stored font is returned, not the equal argument, since only a copy of the stored one
  // shares its private part.
  if (*last == SharableFont{font}) return last->font;
  if (const auto known = fonts->constFind({font}); known != fonts->cend()) {
    *last = *known;
    return known->font;
  }
  // The whole set is emptied at once: with 64 fonts known, the next new one ends up alone in it.
  // Fonts given out earlier stay usable, because each copy holds its own reference to the shared
  // data.
  if (fonts->size() >= kMaxFonts) fonts->clear();
  fonts->insert({font});
  *last = {font};
  return font;
}

QFont SharedFontWithPixelSize(const QFont& font, int pixels) {
  struct Resize {
    SharableFont from;
    // No valid pixel size is -1, so the first call cannot match this empty entry, even with a
    // default font.
    int pixels = -1;
    QFont to;
  };
  // Never destroyed, like the shared fonts.
  static auto* const last = new Resize;
  // Only the latest request is remembered. Callers that alternate between two sizes miss here each
  // time, and pay for a copy and a lookup in `SharedFont`.
  if (last->pixels == pixels && last->from == SharableFont{font}) return last->to;
  QFont sized = font;
  sized.setPixelSize(pixels);
  sized = SharedFont(sized);
  *last = {{font}, pixels, sized};
  return sized;
}

}  // namespace zxui
