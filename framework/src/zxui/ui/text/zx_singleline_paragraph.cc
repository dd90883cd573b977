/*
 * Measures and paints one run of text in one style, without wrapping or truncating it. The builder
 * hands its text and style to a paragraph, whose Layout gets a measurer and fills one LineMetrics
 * that Draw, Width, Height and GetLineMetrics then read. Layout therefore has to run before the
 * others give useful results.
 */
#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/graphics/paint/zx_paint.h"
#include "framework/zxui/foundation/reactive/zx_density.h"
#include "framework/zxui/ui/text/zx_paragraph_builder.h"
#include "framework/zxui/ui/text/zx_text_measurer.h"

namespace zxui {
namespace {

// Consulted when a paragraph is first laid out; paragraphs that already have a measurer keep it
// when the creator is replaced.
std::function<std::unique_ptr<TextMeasurer>()> g_measurer_creator;

std::unique_ptr<TextMeasurer> CreateMeasurer() {
  // An unset creator and a creator that returns null both end in the Qt measurer, so the result
  // does not depend on a creator being installed.
  std::unique_ptr<TextMeasurer> measurer = g_measurer_creator ? g_measurer_creator() : nullptr;
  return measurer ? std::move(measurer) : CreateZXQtTextMeasurer();
}

class SingleLineParagraphImpl final : public Paragraph {
 public:
  SingleLineParagraphImpl(std::string text, const SpanStyle& style) : text_(std::move(text)) {
    paint_.SetTextStyle(style).SetAntiAlias(true);
  }

  void Layout(ParagraphConstraints) override {
    if (!measurer_) measurer_ = CreateMeasurer();
    Density* density = Scope<Density>::Current();
    const FontMetrics font = measurer_->GetFontMetrics(paint_, density);
    // Font ascent is negative above the baseline and is flipped here. An ascent of -12 and a
    // descent of 4 give a line ascent and baseline of 12 and a height of 16.
    line_ = {.ascent = -font.ascent,
             .descent = font.descent,
             .width = measurer_->MeasureWidth(text_, paint_, density),
             .height = font.descent - font.ascent,
             .baseline = -font.ascent};
  }

  void Draw(Canvas& canvas, const Offset& offset) override {
    if (measurer_) {
      // The offset names the top left corner of the paragraph, while text is drawn from its
      // baseline, hence the shift down.
      DrawText(canvas, paint_, text_, offset + Offset(line_.left, line_.baseline));
    } else {
      KLOG(kError) << "paint_ is null, maybe forget call Layout firstly";
    }
  }

  std::vector<LineMetrics> GetLineMetrics() const override { return {line_}; }
  double Width() const override { return LaidOutLine().width; }
  double Height() const override { return LaidOutLine().height; }

 private:
  const LineMetrics& LaidOutLine() const {
    if (!measurer_) KLOG(kError) << "text_measure_ is null, maybe forget call Layout firstly";
    return line_;
  }

  std::unique_ptr<TextMeasurer> measurer_;  // Null until the first layout.
  Paint paint_;
  std::string text_;
  LineMetrics line_;
};

}  // namespace

SingleLineParagraphBuilderImpl::SingleLineParagraphBuilderImpl(std::string text,
                                                               const SpanStyle& style)
    : text_(std::move(text)), style_(style) {}

void SingleLineParagraphBuilderImpl::PushStyle(const SpanStyle&) { KLOG(kError) << "not support"; }

void SingleLineParagraphBuilderImpl::Pop() { KLOG(kError) << "not support"; }

void SingleLineParagraphBuilderImpl::AddText(const std::string&) { KLOG(kError) << "not support"; }

std::unique_ptr<Paragraph> SingleLineParagraphBuilderImpl::Build() {
  // Text and style are copied, so the builder can build again.
  return std::make_unique<SingleLineParagraphImpl>(text_, style_);
}

}  // namespace zxui

void SetZXTextMeasurerCreator(std::function<std::unique_ptr<zxui::TextMeasurer>()> creator) {
  zxui::g_measurer_creator = std::move(creator);
}
