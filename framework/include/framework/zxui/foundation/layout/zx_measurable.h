#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "base/owned_ptr.h"
#include "base/pointer_list.h"
#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_constraints.h"
#include "framework/zxui/foundation/layout/zx_layout_parameters.h"
#include "framework/zxui/foundation/layout/zx_measure_result.h"
#include "framework/zxui/foundation/layout/zx_negotiation_mode.h"
#include "framework/zxui/foundation/layout/zx_placeable.h"

namespace zxui {

class Measurables;

// A child as its parent's layout sees it.
class Measurable {
 public:
  virtual ~Measurable() = default;

  // A map of what the child's modifiers tell its parent (weight, alignment ...), or null.
  virtual Variant GetParentData() const = 0;
  // The parameters of rows, columns and boxes within the parent data.
  virtual LayoutParameters GetLayoutParameters() const;
  // The same parameters where the child keeps them, to be read in place by a measure that reads
  // every child; null when the child works them out on each call.
  virtual const LayoutParameters* KeptLayoutParameters() const { return nullptr; }
  // Calls read(const LayoutParameters&) with the kept parameters, or with a copy, and returns what
  // it returns.
  template <typename Read>
  decltype(auto) ReadLayoutParameters(Read&& read) const {
    const LayoutParameters* parameters = KeptLayoutParameters();
    LayoutParameters worked_out;
    if (!parameters) {
      worked_out = GetLayoutParameters();
      parameters = &worked_out;
    }
    return read(*parameters);
  }
  // The size that the child would take on the axis of `mode` if the other axis were `size`.
  virtual double MeasureNegotiation(NegotiationMode mode, double size) = 0;
  virtual Placeable Measure(const Constraints& constraints) = 0;
};

// Stands in for a child while its parent answers a negotiation by running its ordinary measure
// code: asked to measure, it negotiates with the child, and takes the maximum on the other axis.
class DefaultNegotiationMeasurable final : public Measurable {
 public:
  using MeasureFunction = std::function<MeasureResult(Measurable*, const Constraints&)>;

  // Neither owns what it wraps; the list owns its stand-ins.
  static DefaultNegotiationMeasurable Wrap(Measurable* measurable, NegotiationMode mode);
  static Measurables Wrap(Measurables* measurables, NegotiationMode mode);

  Measurable* Unwrap() const { return measurable_; }

  // Runs `measure` on this stand-in; see NegotiateByMeasuring().
  double MeasureNegotiation(double size, const MeasureFunction& measure);

  Variant GetParentData() const override;
  LayoutParameters GetLayoutParameters() const override;
  const LayoutParameters* KeptLayoutParameters() const override;
  double MeasureNegotiation(NegotiationMode mode, double size) override;
  Placeable Measure(const Constraints& constraints) override;

 private:
  DefaultNegotiationMeasurable() = default;
  DefaultNegotiationMeasurable(Measurable* measurable, NegotiationMode mode)
      : measurable_(measurable), mode_(mode) {}

  Measurable* measurable_ = nullptr;
  NegotiationMode mode_{};
};

// Answers a negotiation with the size that `measure` gives when the asked axis is unbounded and the
// other is at most `size`. An illegal mode logs an error and answers 0.
double NegotiateByMeasuring(NegotiationMode mode, double size,
                            const std::function<MeasureResult(const Constraints&)>& measure);

// The children that a layout measures, in order; it does not own them. Move-only. The walks
// tolerate changes to the list while they run.
class Measurables {
 public:
  Measurables() = default;
  Measurables(Measurables&&) = default;
  Measurables& operator=(Measurables&&) = default;

  size_t Size() const { return measurables_.size(); }
  // Null beyond the end.
  Measurable* Get(size_t index) const { return index < Size() ? measurables_[index] : nullptr; }
  // -1 when absent.
  int IndexOf(const Measurable* measurable) const;

  // Whether every measurable is known to give the default layout parameters, as the list's owner
  // can tell without asking each one; a measure that reads the parameters of every child may then
  // leave the children unread. False until the owner says so, and again after an insertion.
  bool all_give_default_parameters() const { return all_give_default_parameters_; }
  void set_all_give_default_parameters(bool all) { all_give_default_parameters_ = all; }

  // A negative index appends. One that is already in the list is refused.
  void InsertAt(Measurable* measurable, int index);
  // Appends one that the caller knows not to be in the list, in constant time.
  void Append(Measurable* measurable);
  void Remove(const Measurable* measurable);
  void Move(const Measurable* measurable, int from, int to);
  void Clear();

  // Calls visit(Measurable*) for each.
  template <typename Visit>
  void ForEach(Visit&& visit) const {
    for (size_t i = 0; i < Size(); ++i) visit(measurables_[i]);
  }

  // Calls visit(size_t index, Measurable*) for each.
  template <typename Visit>
  void ForEachIndexed(Visit&& visit) const {
    for (size_t i = 0; i < Size(); ++i) visit(i, measurables_[i]);
  }

  // Calls visit(Measurable*) for each until it returns true.
  template <typename Visit>
  void InterruptibleForEach(Visit&& visit) const {
    FirstOf(visit);
  }

  // The first for which matches(Measurable*) is true, or null.
  template <typename Predicate>
  Measurable* FirstOf(Predicate&& matches) const {
    for (size_t i = 0; i < Size(); ++i) {
      if (Measurable* measurable = measurables_[i]; matches(measurable)) return measurable;
    }
    return nullptr;
  }

 private:
  friend class DefaultNegotiationMeasurable;

  base::PointerList<Measurable> measurables_;
  // Only a list of stand-ins has them; every other list keeps just the pointer.
  base::OwnedPtr<DefaultNegotiationMeasurable[]> stand_ins_;
  bool all_give_default_parameters_ = false;
};

}  // namespace zxui
