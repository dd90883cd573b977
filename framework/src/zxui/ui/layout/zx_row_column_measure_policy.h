#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/zxui/foundation/graphics/geometry/zx_alignment.h"
#include "framework/zxui/foundation/graphics/geometry/zx_arrangement.h"
#include "framework/zxui/foundation/layout/zx_measurable.h"
#include "framework/zxui/foundation/reactive/zx_observable_object.h"

namespace zxui {

// What sets a row apart from a column: its main axis, the keys of its children's parent data, and
// where their layout parameters keep what those keys give.
struct LayoutOrientationPolicy {
  bool horizontal;
  const char* alignment_key;
  const char* weight_key;
  const char* priority_key;
  LinearLayoutParameters LayoutParameters::*parameters;
  Variant LayoutAlignments::*alignment;
};

// A child of a row or a column, with what it says about itself.
struct MeasurableChild {
  // Fills `children` in the order in which they are measured: by ascending priority, then by
  // position. `alignments` holds the container's own alignment first, and receives those that
  // children give, so that the others share it without a copy.
  // Answers whether that order differs from the positions.
  static bool Of(const Measurables& measurables, const LayoutOrientationPolicy& orientation,
                 std::vector<AlignmentHandle>& alignments, std::vector<MeasurableChild>& children);

  // Packed into half a cache line, as a pass walks the list of them several times.
  Measurable* measurable;
  double weight;
  size_t position;
  uint32_t alignment;  // across the main axis, in the list of alignments
  int32_t priority;
};

// One pass over children that follow each other along a main axis. Those without a weight take
// what they need, and the others share what is left.
class RowColumnMeasurePolicy {
 public:
  // The view properties of both containers.
  static constexpr char kArrangement[] = "arrangement";
  static constexpr char kDefaultAlignment[] = "default_alignment";

  // Takes the values of those properties.
  RowColumnMeasurePolicy(const LayoutOrientationPolicy& orientation, const Measurables& children,
                         const Arrangement& arrangement, const AlignmentHandle& default_alignment);

  // What `read` makes of the value of `property()`, kept in `kept` and marked in `is_kept` once it
  // is read if the property is a constant: a container measures far more often than its properties
  // change.
  template <typename T, typename Property, typename Read>
  static T ReadProperty(T& kept, bool& is_kept, Property property, Read read) {
    if (is_kept) return kept;
    const ZXObservableObject& observable = property();
    T value = read(observable.Value());
    if (observable.IsStateless()) {
      kept = value;
      is_kept = true;
    }
    return value;
  }
  ~RowColumnMeasurePolicy();
  RowColumnMeasurePolicy(const RowColumnMeasurePolicy&) = delete;
  RowColumnMeasurePolicy& operator=(const RowColumnMeasurePolicy&) = delete;

  MeasureResult PerformMeasure(const Constraints& constraints) const;
  double PerformMeasureNegotiation(NegotiationMode mode, double size) const;

 private:
  // The lists of a pass. A policy borrows them from those of its thread and gives them back, so
  // that a pass in the steady state allocates nothing; nested containers each borrow their own.
  struct Scratch;
  static std::vector<std::unique_ptr<Scratch>>& ScratchPool();
  static std::unique_ptr<Scratch> BorrowScratch();
  static void ReturnScratch(std::unique_ptr<Scratch> scratch);

  double NegotiateMainSize(NegotiationMode mode, double cross_size) const;
  double NegotiateCrossSize(NegotiationMode mode, double main_size) const;
  double MainAxisNegotiationSize(const MeasurableChild& child, NegotiationMode mode,
                                 double cross_size) const;
  double CrossAxisNegotiationSize(const MeasurableChild& child, NegotiationMode mode,
                                  double main_size) const;

  // Whether a pass can place each child at once where it goes, in the order of the positions.
  bool PacksForward() const;
  // Calls visit(const MeasurableChild&) for each child, in the order in which they are measured.
  template <typename Visit>
  void ForEachChild(Visit&& visit) const;

  const bool horizontal_;
  const Arrangement arrangement_;
  std::unique_ptr<Scratch> scratch_;
  const std::vector<MeasurableChild>& children_;
  // Children that all give the default parameters are read from the container's list itself, in
  // the order of their positions, rather than copied into `children_` first; null otherwise.
  const Measurables* plain_children_ = nullptr;
  size_t child_count_ = 0;
  double gaps_ = 0;  // all of them together, in pixels
  double total_weight_ = 0;
  bool reordered_ = false;  // Children are measured in another order than their positions.
};

}  // namespace zxui
