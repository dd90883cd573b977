#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/view/zx_natural_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

// A layout of one's own. `data` is the current value of the layout's data, null without any.
class LayoutMeasurePolicy {
 public:
  virtual ~LayoutMeasurePolicy() = default;

  // Measures the children and answers with `Layout`. The size is taken as it is.
  virtual MeasureResult Measure(Measurables* children, const Constraints& constraints,
                                const Variant& data) = 0;
  // Asked only if `HandlesMeasureNegotiation`; otherwise `Measure` is run to find the answer.
  virtual double MeasureNegotiation(Measurables* children, NegotiationMode mode, double size,
                                    const Variant& data);
  virtual bool HandlesMeasureNegotiation() = 0;
};

using LayoutFunction = std::function<MeasureResult(Measurables*, Constraints)>;
using DataLayoutFunction = std::function<MeasureResult(Measurables*, Constraints, const Variant&)>;

// A container that leaves its layout to a policy. Without one it takes the smallest size allowed.
class CustomLayout : public ContentableNaturalView {
 public:
  CustomLayout(std::unique_ptr<LayoutMeasurePolicy> policy, ZXObservableObject data,
               Modifier&& modifier, std::function<void()> content, ZXEnvironmentObject environment);

 protected:
  MeasureResult PerformMeasure(Measurables* children, const Constraints& constraints) override;
  double PerformMeasureNegotiation(Measurables* children, NegotiationMode mode,
                                   double size) override;

 private:
  Variant data() const;

  std::unique_ptr<LayoutMeasurePolicy> policy_;
};

}  // namespace zxui

// Makes a container that `measure` lays out.
//
//   ZXLayout(
//       [](Measurables* children, Constraints constraints) {
//         const Placeable child = children->Get(0)->Measure(constraints);
//         return Layout(child.GetWidth(), child.GetHeight() / 2,
//                       [child](double x, double y) { child.PlaceAt(x, y); });
//       },
//       content);
zxui::View& ZXLayout(zxui::Modifier&& modifier, zxui::LayoutFunction measure,
                     std::function<void()> content, ZXEnvironmentObject environment = {});
zxui::View& ZXLayout(zxui::LayoutFunction measure, std::function<void()> content,
                     ZXEnvironmentObject environment = {});

// The same with a policy object.
zxui::View& ZXLayout(zxui::Modifier&& modifier, std::unique_ptr<zxui::LayoutMeasurePolicy> policy,
                     std::function<void()> content, ZXEnvironmentObject environment = {});
zxui::View& ZXLayout(std::unique_ptr<zxui::LayoutMeasurePolicy> policy,
                     std::function<void()> content, ZXEnvironmentObject environment = {});

// The same, measured again whenever `data` changes. This form answers 0 to size negotiation.
zxui::View& ZXLayout(ZXObservableObject data, zxui::Modifier&& modifier,
                     zxui::DataLayoutFunction measure, std::function<void()> content,
                     ZXEnvironmentObject environment = {});
zxui::View& ZXLayout(ZXObservableObject data, zxui::DataLayoutFunction measure,
                     std::function<void()> content, ZXEnvironmentObject environment = {});
