/*
 * Lets client code measure and place children, either through a policy object or through a plain
 * function that is wrapped in one. The container owns the policy and keeps the client's data as a
 * property, which it reads afresh for each call. Without a policy it takes the least size it is
 * allowed. Negotiation goes to the policy if that says it handles it, and to the base view
 * otherwise.
 */
#include "framework/zxui/ui/layout/zx_custom_layout.h"

#include <utility>

namespace zxui {
namespace {

constexpr char kData[] = "data";

// Adapts a function that takes no data; the data argument is dropped.
class SimpleMeasurePolicy : public LayoutMeasurePolicy {
 public:
  explicit SimpleMeasurePolicy(LayoutFunction measure) : measure_(std::move(measure)) {}

  MeasureResult Measure(Measurables* children, const Constraints& constraints,
                        const Variant&) override {
    return measure_(children, constraints);
  }
  // A plain function has no way to answer a negotiation, so this sends CustomLayout to the answer
  // of the base view.
  bool HandlesMeasureNegotiation() override { return false; }

 private:
  LayoutFunction measure_;
};

// Adapts a function that also wants the data, and passes it on as it is at the time of the call.
class MeasurePolicyWrapper : public LayoutMeasurePolicy {
 public:
  explicit MeasurePolicyWrapper(DataLayoutFunction measure) : measure_(std::move(measure)) {}

  MeasureResult Measure(Measurables* children, const Constraints& constraints,
                        const Variant& data) override {
    return measure_(children, constraints, data);
  }
  bool HandlesMeasureNegotiation() override { return true; }

 private:
  DataLayoutFunction measure_;
};

// Null for an empty function.
template <typename Policy, typename Function>
std::unique_ptr<LayoutMeasurePolicy> PolicyOf(Function measure) {
  // An empty function thus becomes a missing policy, which PerformMeasure checks for, and is not
  // called in the middle of a measure.
  return measure ? std::make_unique<Policy>(std::move(measure)) : nullptr;
}

}  // namespace

// The answer of a policy that does not override this, whatever the mode and size. CustomLayout
// asks for it if HandlesMeasureNegotiation returns true.
double LayoutMeasurePolicy::MeasureNegotiation(Measurables*, NegotiationMode, double,
                                               const Variant&) {
  return 0;
}

CustomLayout::CustomLayout(std::unique_ptr<LayoutMeasurePolicy> policy, ZXObservableObject data,
                           Modifier&& modifier, std::function<void()> content,
                           ZXEnvironmentObject environment)
    : ContentableNaturalView(std::move(modifier), std::move(content), std::move(environment)),
      policy_(std::move(policy)) {
  // Kept as a property and not as a plain member, since the data may be an observable whose value
  // changes between measures.
  SetProperty(kData, std::move(data));
}

// A copy, since the policy may change the value while it reads it.
Variant CustomLayout::data() const { return GetProperty(kData).Value(); }

MeasureResult CustomLayout::PerformMeasure(Measurables* children, const Constraints& constraints) {
  // The children are not measured in this case. With minimums of 0 the view has no size at all.
  if (!policy_) return Layout(constraints.min_width, constraints.min_height);
  // The copy lives until Measure returns, so a policy that needs the data later has to keep its
  // own.
  return policy_->Measure(children, constraints, data());
}

double CustomLayout::PerformMeasureNegotiation(Measurables* children, NegotiationMode mode,
                                               double size) {
  if (policy_ && policy_->HandlesMeasureNegotiation()) {
    return policy_->MeasureNegotiation(children, mode, size, data());
  }
  // Reached without a policy as well as with one that declines.
  return View::PerformMeasureNegotiation(children, mode, size);
}

}  // namespace zxui

using namespace zxui;

View& ZXLayout(Modifier&& modifier, LayoutFunction measure, std::function<void()> content,
               ZXEnvironmentObject environment) {
  // PolicyOf returns a pointer to a policy, which selects the overload that takes one.
  return ZXLayout(std::move(modifier), PolicyOf<SimpleMeasurePolicy>(std::move(measure)),
                  std::move(content), std::move(environment));
}

View& ZXLayout(LayoutFunction measure, std::function<void()> content,
               ZXEnvironmentObject environment) {
  return ZXLayout(Modifier(), std::move(measure), std::move(content), std::move(environment));
}

View& ZXLayout(Modifier&& modifier, std::unique_ptr<LayoutMeasurePolicy> policy,
               std::function<void()> content, ZXEnvironmentObject environment) {
  // There is no client data in this form, so the policy is handed an empty variant.
  return ZXMake<CustomLayout>(std::move(policy), Variant(), std::move(modifier), std::move(content),
                              std::move(environment));
}

View& ZXLayout(std::unique_ptr<LayoutMeasurePolicy> policy, std::function<void()> content,
               ZXEnvironmentObject environment) {
  return ZXLayout(Modifier(), std::move(policy), std::move(content), std::move(environment));
}

View& ZXLayout(ZXObservableObject data, Modifier&& modifier, DataLayoutFunction measure,
               std::function<void()> content, ZXEnvironmentObject environment) {
  return ZXMake<CustomLayout>(PolicyOf<MeasurePolicyWrapper>(std::move(measure)), std::move(data),
                              std::move(modifier), std::move(content), std::move(environment));
}

View& ZXLayout(ZXObservableObject data, DataLayoutFunction measure, std::function<void()> content,
               ZXEnvironmentObject environment) {
  return ZXLayout(std::move(data), Modifier(), std::move(measure), std::move(content),
                  std::move(environment));
}
