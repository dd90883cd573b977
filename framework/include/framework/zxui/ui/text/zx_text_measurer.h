#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zxui {

class Density;
class Paint;

// The vertical extent of a font, in pixels from the baseline.
struct FontMetrics {
  double ascent = 0;  // Negative.
  double descent = 0;
  double leading = 0;
};

// What the platform knows about text in the style of a paint. `density` may be null.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;

  // The width in pixels of the text's widest line, without wrapping.
  virtual double MeasureWidth(const std::string& text, const Paint& paint, Density* density) = 0;
  virtual FontMetrics GetFontMetrics(const Paint& paint, Density* density) = 0;
};

// The platform's measurer; the platform layer defines it.
std::unique_ptr<TextMeasurer> CreateZXQtTextMeasurer();

}  // namespace zxui

// Has paragraphs measure with what `creator` makes; an empty one brings the platform's back.
void SetZXTextMeasurerCreator(std::function<std::unique_ptr<zxui::TextMeasurer>()> creator);
