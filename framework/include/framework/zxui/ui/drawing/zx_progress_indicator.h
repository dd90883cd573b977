#pragma once

#include "framework/zxui/foundation/view/zx_natural_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

// The modifier of both progress indicators.
class ProgressIndicatorModifier : public ModifierT<ProgressIndicatorModifier> {
 public:
  KELMAR_MODIFIER_HOST(ProgressIndicatorModifier);

  // The two ends of the gradient, and the track under it.
  ProgressIndicatorModifier StartColor(const ZXValue<Color>& color) &&;
  ProgressIndicatorModifier EndColor(const ZXValue<Color>& color) &&;
  ProgressIndicatorModifier BackgroundColor(const ZXValue<Color>& color) &&;
  // The thickness of a ring; 20 dp by default.
  ProgressIndicatorModifier ProgressWidth(const ZXValue<Dp>& width) &&;
};

// What the bar and the ring share.
class ProgressIndicator : public LeafNaturalView {
 public:
  ProgressIndicator(const ZXValue<unsigned>& progress, const ZXValue<unsigned>& max,
                    ProgressIndicatorModifier&& modifier);

 protected:
  using LeafNaturalView::PerformMeasure;
  using LeafNaturalView::PerformMeasureNegotiation;

  double PerformMeasureNegotiation(NegotiationMode mode, double size) override;

  bool HasRange() const;
  // From 0 to 1; 0 without a range.
  double Fraction() const;
  Color start_color() const;
  Color end_color() const;
  Color track_color() const;
  // A length property in whole pixels.
  double PixelsOr(const char* name, double fallback) const;

 private:
  Color ColorOr(const char* name, Color fallback) const;
};

// A bar that fills from the left.
class LinearProgressIndicator : public ProgressIndicator {
 public:
  using ProgressIndicator::ProgressIndicator;

 protected:
  using ProgressIndicator::PerformMeasure;

  MeasureResult PerformMeasure(const Constraints& constraints) override;
  void PerformDraw(Canvas& canvas, Rect rect) override;
};

// A ring that fills clockwise from the top.
class CircleProgressIndicator : public ProgressIndicator {
 public:
  using ProgressIndicator::ProgressIndicator;

 protected:
  using ProgressIndicator::PerformMeasure;

  MeasureResult PerformMeasure(const Constraints& constraints) override;
  void PerformDraw(Canvas& canvas, Rect rect) override;
};

}  // namespace zxui

// Makes a bar with round ends. It takes all the room allowed, so give it a size.
zxui::LinearProgressIndicator& ZXLinearProgressIndicator(
    const ZXValue<unsigned>& progress, const ZXValue<unsigned>& max,
    zxui::ProgressIndicatorModifier&& modifier = {});

// Makes a ring that fills clockwise from the top, in the largest square allowed. While `max` is 0
// it draws nothing.
zxui::CircleProgressIndicator& ZXCircleProgressIndicator(
    const ZXValue<unsigned>& progress, const ZXValue<unsigned>& max,
    zxui::ProgressIndicatorModifier&& modifier = {});
