#include "zxui/ui/layout/zx_row_column_measure_policy.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "zxui/ui/layout/zx_positioned_children.h"

namespace zxui {
namespace {

// A column is a row with the axes swapped. The pass is written for a row, so for it "width" is the
// main size; these convert between its terms and the container's, in either direction.

Constraints Oriented(bool horizontal, const Constraints& c) {
  return horizontal ? c : Constraints(c.min_height, c.max_height, c.min_width, c.max_width);
}

ZXPSize Oriented(bool horizontal, ZXPSize size) {
  return horizontal ? size : ZXPSize(size.height, size.width);
}

// Should the minimum exceed the maximum, a smaller value gives the minimum.
double Clamp(double value, double min, double max) {
  return value <= min ? min : std::min(value, max);
}

// A child is asked for its least size only when the container is, and on the same axis.
NegotiationMode ModeForChild(bool width, NegotiationMode mode) {
  using enum NegotiationMode;
  if (width) return mode == kMinWidth ? kMinWidth : kMaxWidth;
  return mode == kMinHeight ? kMinHeight : kMaxHeight;
}

// Rows and columns keep different types of alignment, which are read alike.
AlignmentHandle AlignmentFrom(const Variant& value) { return Alignment::From(value); }

// Children packed one after another from the start, each at the container's alignment across
// the main axis. The first placement works out where each child goes as it places it, and keeps
// that for the next, so that the pass walks its children once less. A child placed in the middle
// of that walk may have the container placed again; that walk goes on from where the first is.
class PackedChildren {
 public:
  PackedChildren(ZXPSize size, bool horizontal, double gap, AlignmentHandle alignment,
                 std::vector<PlacedChild> children)
      : children_(std::move(children)),
        alignment_(std::move(alignment)),
        size_(size),
        gap_(gap),
        horizontal_(horizontal) {}

  void operator()(double x, double y) const {
    for (size_t i = 0; i < children_.size(); ++i) {
      if (i == settled_) Settle(children_[i].offset);
      const auto& [place, offset] = children_[i];
      if (place) place(x + offset.x, y + offset.y);
    }
  }

 private:
  // `offset` holds the child's size until then, and becomes what a pass that arranges and aligns
  // its children once all are measured gives: the same sums, in the same order.
  void Settle(Offset& offset) const {
    const ZXPSize measured(offset.x, offset.y);
    const double main = horizontal_ ? measured.width : measured.height;
    offset = alignment_.Align(measured, size_);
    (horizontal_ ? offset.x : offset.y) += next_main_;
    next_main_ += main + gap_;
    ++settled_;
  }

  mutable std::vector<PlacedChild> children_;
  AlignmentHandle alignment_;
  ZXPSize size_;
  double gap_;
  bool horizontal_;
  // How many children lead with their offsets worked out, and where the next one starts.
  mutable size_t settled_ = 0;
  mutable double next_main_ = 0;
};

MeasureResult LayoutPackedChildren(ZXPSize size, bool horizontal, double gap,
                                   const AlignmentHandle& alignment,
                                   std::vector<PlacedChild> children) {
  return Layout(size.width, size.height,
                PackedChildren(size, horizontal, gap, alignment, std::move(children)));
}

}  // namespace

bool MeasurableChild::Of(const Measurables& measurables, const LayoutOrientationPolicy& orientation,
                         std::vector<AlignmentHandle>& alignments,
                         std::vector<MeasurableChild>& children) {
  children.clear();
  children.reserve(measurables.Size());
  measurables.ForEachIndexed([&](size_t position, Measurable* child) {
    child->ReadLayoutParameters([&](const LayoutParameters& parameters) {
      const LinearLayoutParameters& linear = parameters.*orientation.parameters;
      uint32_t own = 0;
      // Most children give no alignment, and then share the container's without a look at it.
      if (const LayoutAlignments* given_alignments = parameters.given_alignments.get()) {
        if (const Variant& given = given_alignments->*orientation.alignment; !given.IsNull()) {
          own = static_cast<uint32_t>(alignments.size());
          alignments.push_back(AlignmentFrom(given));
        }
      }
      children.push_back({child, linear.weight, position, own, linear.priority});
    });
  });
  if (std::ranges::is_sorted(children, {}, &MeasurableChild::priority)) return false;
  std::ranges::stable_sort(children, {}, &MeasurableChild::priority);
  return true;
}

struct RowColumnMeasurePolicy::Scratch {
  std::vector<MeasurableChild> children;
  std::vector<AlignmentHandle> alignments;  // The container's, then those that children give.
  std::vector<double> main_sizes;
  std::vector<double> positions;
};

// A thread keeps as many sets of lists as containers nest in its passes, and none that a very
// long row has made large.
std::vector<std::unique_ptr<RowColumnMeasurePolicy::Scratch>>&
RowColumnMeasurePolicy::ScratchPool() {
  thread_local std::vector<std::unique_ptr<Scratch>> pool;
  return pool;
}

std::unique_ptr<RowColumnMeasurePolicy::Scratch> RowColumnMeasurePolicy::BorrowScratch() {
  auto& pool = ScratchPool();
  if (pool.empty()) return std::make_unique<Scratch>();
  std::unique_ptr<Scratch> scratch = std::move(pool.back());
  pool.pop_back();
  return scratch;
}

void RowColumnMeasurePolicy::ReturnScratch(std::unique_ptr<Scratch> scratch) {
  constexpr size_t kLargestKept = 4096;
  if (scratch->children.capacity() > kLargestKept) return;
  scratch->children.clear();  // holds pointers to the children
  scratch->alignments.clear();
  ScratchPool().push_back(std::move(scratch));
}

template <typename Visit>
void RowColumnMeasurePolicy::ForEachChild(Visit&& visit) const {
  if (!plain_children_) {
    for (const MeasurableChild& child : children_) visit(child);
    return;
  }
  static constexpr LinearLayoutParameters kDefaults;
  // A list that changed since the pass began is read as far as it still reaches.
  for (size_t position = 0; position < child_count_; ++position) {
    Measurable* measurable = plain_children_->Get(position);
    if (!measurable) break;
    visit(MeasurableChild{measurable, kDefaults.weight, position, 0, kDefaults.priority});
  }
}

RowColumnMeasurePolicy::RowColumnMeasurePolicy(const LayoutOrientationPolicy& orientation,
                                               const Measurables& children,
                                               const Arrangement& arrangement,
                                               const AlignmentHandle& default_alignment)
    : horizontal_(orientation.horizontal),
      arrangement_(arrangement),
      scratch_(BorrowScratch()),
      children_(scratch_->children) {
  scratch_->alignments.push_back(default_alignment);
  if (children.all_give_default_parameters()) {
    plain_children_ = &children;
    child_count_ = children.Size();
  } else {
    reordered_ =
        MeasurableChild::Of(children, orientation, scratch_->alignments, scratch_->children);
    child_count_ = children_.size();
  }
  if (child_count_ > 1) {
    gaps_ = static_cast<double>(child_count_ - 1) * arrangement_.space.ToPx();
  }
  ForEachChild([this](const MeasurableChild& child) {
    if (child.weight > 0) total_weight_ += child.weight;
  });
}

RowColumnMeasurePolicy::~RowColumnMeasurePolicy() { ReturnScratch(std::move(scratch_)); }

bool RowColumnMeasurePolicy::PacksForward() const {
  using enum Arrangement::Type;
  const Arrangement::Type type = arrangement_.type;
  // A rule of the application's own is asked where it always was, once each child is measured.
  return !reordered_ && scratch_->alignments.size() == 1 &&
         scratch_->alignments.front().type() != AlignmentType::kCustom &&
         (type == kStart || type == kTop || type == kSpacedBy);
}

MeasureResult RowColumnMeasurePolicy::PerformMeasure(const Constraints& constraints) const {
  const auto [main_min, main_max, cross_min, cross_max] = Oriented(horizontal_, constraints);
  const bool packs_forward = PacksForward();
  // Weighted children are measured after the others, so their slots are kept for them.
  const bool appends = packs_forward && !(total_weight_ > 0);
  std::vector<PlacedChild> placed;
  std::vector<double>& main_sizes = scratch_->main_sizes;
  if (appends) {
    // Each child is appended as it is measured: no list is filled ahead of the pass.
    placed.reserve(child_count_);
  } else {
    placed.resize(child_count_);
  }
  if (!packs_forward) main_sizes.assign(child_count_, 0.0);
  double used = gaps_;
  double largest_cross = 0;

  const auto measure = [&](const MeasurableChild& child, double min, double max) {
    Placeable placeable =
        child.measurable->Measure(Oriented(horizontal_, {min, max, 0, cross_max}));
    const ZXPSize measured(placeable.GetWidth(), placeable.GetHeight());
    PlacedChild& slot = appends ? placed.emplace_back() : placed[child.position];
    slot.place = std::move(placeable).TakePlaceAction();
    // The offset holds the size until the child is aligned, which spares a list of sizes.
    slot.offset = {measured.width, measured.height};
    const auto [main, cross] = Oriented(horizontal_, measured);
    if (!packs_forward) main_sizes[child.position] = main;
    used += main;
    largest_cross = std::max(largest_cross, cross);
  };
  const auto room_left = [&] { return std::max(main_max - used, 0.0); };

  ForEachChild([&](const MeasurableChild& child) {
    if (!(child.weight > 0)) measure(child, 0, room_left());
  });
  // Most containers weigh none of their children, and then need not walk them again.
  if (total_weight_ > 0) {
    const double to_share = room_left();
    ForEachChild([&](const MeasurableChild& child) {
      if (!(child.weight > 0)) return;
      const double share = to_share / total_weight_ * child.weight;
      measure(child, share, share);
    });
  }

  const double main_size = Clamp(used, main_min, main_max);
  const ZXPSize size =
      Oriented(horizontal_, ZXPSize(main_size, Clamp(largest_cross, cross_min, cross_max)));
  if (packs_forward) {
    return LayoutPackedChildren(size, horizontal_, arrangement_.space.ToPx(),
                                scratch_->alignments.front(), std::move(placed));
  }
  std::vector<double>& positions = scratch_->positions;
  positions.assign(child_count_, 0.0);
  arrangement_.Arrange(main_size, ChildSizeProvider(main_sizes), positions);
  ForEachChild([&](const MeasurableChild& child) {
    Offset& offset = placed[child.position].offset;
    offset = scratch_->alignments[child.alignment].Align({offset.x, offset.y}, size);
    (horizontal_ ? offset.x : offset.y) += positions[child.position];
  });
  return LayoutChildren(size, std::move(placed));
}

double RowColumnMeasurePolicy::PerformMeasureNegotiation(NegotiationMode mode, double size) const {
  if (!AsksForWidth(mode) && !AsksForHeight(mode)) {
    KLOG(kError) << "illegal negotiation mode";
    return 0;
  }
  return AsksForWidth(mode) == horizontal_ ? NegotiateMainSize(mode, size)
                                           : NegotiateCrossSize(mode, size);
}

// Large enough that every weighted child's share is at least what it asks for.
double RowColumnMeasurePolicy::NegotiateMainSize(NegotiationMode mode, double cross_size) const {
  double fixed = 0;
  double per_weight = 0;
  ForEachChild([&](const MeasurableChild& child) {
    const double answer = MainAxisNegotiationSize(child, mode, cross_size);
    if (child.weight == 0) fixed += answer;
    if (child.weight > 0) per_weight = std::max(per_weight, answer / child.weight);
  });
  return total_weight_ * per_weight + fixed + gaps_;
}

// The largest answer, each child being asked at the main size that a measure would give it.
double RowColumnMeasurePolicy::NegotiateCrossSize(NegotiationMode mode, double main_size) const {
  constexpr double kUnbounded = Constraints::kInfinity;
  double used = std::min(gaps_, main_size);
  double largest = 0;
  ForEachChild([&](const MeasurableChild& child) {
    if (child.weight != 0) return;
    const double main =
        std::min(MainAxisNegotiationSize(child, mode, kUnbounded), main_size - used);
    used += main;
    largest = std::max(largest, CrossAxisNegotiationSize(child, mode, main));
  });
  const double to_share = std::max(main_size - used, 0.0);
  ForEachChild([&](const MeasurableChild& child) {
    if (!(child.weight > 0)) return;
    const double share =
        main_size == kUnbounded ? kUnbounded : to_share / total_weight_ * child.weight;
    largest = std::max(largest, CrossAxisNegotiationSize(child, mode, share));
  });
  return largest;
}

double RowColumnMeasurePolicy::MainAxisNegotiationSize(const MeasurableChild& child,
                                                       NegotiationMode mode,
                                                       double cross_size) const {
  return child.measurable->MeasureNegotiation(ModeForChild(horizontal_, mode), cross_size);
}

double RowColumnMeasurePolicy::CrossAxisNegotiationSize(const MeasurableChild& child,
                                                        NegotiationMode mode,
                                                        double main_size) const {
  return child.measurable->MeasureNegotiation(ModeForChild(!horizontal_, mode), main_size);
}

}  // namespace zxui
