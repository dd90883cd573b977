#pragma once

#include <functional>

#include "framework/zxui/foundation/view/zx_view.h"

// The bases of views that the toolkit measures, places and draws itself. Each has a constructor
// that makes its own context, and one that takes ownership of a derived one (zx_view_context.h).

namespace zxui {

class Measurable;
struct ContentableNaturalViewContext;
struct LeafNaturalViewContext;
struct NaturalViewContext;
struct SingleChildNaturalViewContext;

// A view without a native view. It accepts every property change.
class NaturalView : public View {
 protected:
  NaturalView(NaturalViewContext* context, ViewTraits traits, ModifierObject&& modifier,
              ZXEnvironmentObject environment);

  bool PerformUpdateProperty(const std::string& name, const Variant& value) override;
};

// A natural view without children. One that draws passes `ViewTraits::kSelfDrawing`.
class LeafNaturalView : public NaturalView {
 protected:
  LeafNaturalView(ModifierObject&& modifier, ViewTraits traits, ZXEnvironmentObject environment);
  LeafNaturalView(LeafNaturalViewContext* context, ModifierObject&& modifier, ViewTraits traits,
                  ZXEnvironmentObject environment);

  virtual MeasureResult PerformMeasure(const Constraints& constraints) = 0;
  virtual double PerformMeasureNegotiation(NegotiationMode mode, double size) = 0;

  MeasureResult PerformMeasure(Measurables* children, const Constraints& constraints) override;
  double PerformMeasureNegotiation(Measurables* children, NegotiationMode mode,
                                   double size) override;
};

// A natural view whose content function builds its children, once, when it is created.
class ContentableNaturalView : public NaturalView {
 protected:
  ContentableNaturalView(ModifierObject&& modifier, std::function<void()> content,
                         ZXEnvironmentObject environment);
  ContentableNaturalView(ContentableNaturalViewContext* context, ModifierObject&& modifier,
                         std::function<void()> content, ZXEnvironmentObject environment);

  void OnCreate() override;
  void PerformDraw(Canvas& canvas, Rect rect) override;

  // Runs the content function.
  virtual void ConstructContentView();
  // The children exist now and are not mounted yet.
  virtual void OnContentViewConstructed() {}

 private:
  void PerformConstructContent();
};

// A contentable view that lays out one child. Without a child it takes the smallest size allowed;
// further children are reported and never measured.
class SingleChildNaturalView : public ContentableNaturalView {
 protected:
  SingleChildNaturalView(ModifierObject&& modifier, std::function<void()> content,
                         ZXEnvironmentObject environment);
  SingleChildNaturalView(SingleChildNaturalViewContext* context, ModifierObject&& modifier,
                         std::function<void()> content, ZXEnvironmentObject environment);

  virtual MeasureResult PerformMeasure(Measurable* child, const Constraints& constraints) = 0;
  // By default runs the `PerformMeasure` above over a child that negotiates instead of measuring.
  virtual double PerformMeasureNegotiation(Measurable* child, NegotiationMode mode, double size);

  void OnContentViewConstructed() override;
  MeasureResult PerformMeasure(Measurables* children, const Constraints& constraints) override;
  double PerformMeasureNegotiation(Measurables* children, NegotiationMode mode,
                                   double size) override;

 private:
  void AssertNoMoreThanOneChild() const;
};

}  // namespace zxui
