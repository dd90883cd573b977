// How a layout node is measured and placed, and when it skips either.

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "base/log.h"
#include "base/time.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/layout/zx_measure_policy.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "zxui/foundation/layout/zx_layout_content_node.h"
#include "zxui/foundation/layout/zx_layout_node_weak_ref.h"

namespace zxui {

LayoutNode::Timing LayoutNode::Timing::Since(int64_t start_us) {
  constexpr int64_t kUsecPerMsec = 1000;
  const int64_t cost_us = util::time::GetTickTimestampUsec() - start_us;
  return {static_cast<uint64_t>(start_us / kUsecPerMsec),
          static_cast<uint64_t>(cost_us > 0 ? cost_us / kUsecPerMsec : 0)};
}

void LayoutNode::Timings::Set(Pass pass, Timing timing) {
  words_[pass] = std::min(timing.start_ms, kStartMask) | std::min(timing.cost_ms, kMostCost)
                                                             << kStartBits;
}

bool LayoutNode::RemeasureIfNeeded() {
  if (IsRequestSuppressed(false) || !Has(Trait::kNeedsMeasure)) return false;
  Measure(last_constraints().Clone());
  return true;
}

bool LayoutNode::PlaceAgainIfNeeded() {
  if (IsRequestSuppressed(false) || !Has(Trait::kNeedsPlace) || !has_measure_result()) return false;
  PlaceAt(position().x, position().y);
  return true;
}

Placeable LayoutNode::PerformMeasure(const Constraints& constraints) {
  // A measure would replace the place functions that a placement is in the middle of.
  if (Has(Trait::kMeasuring) || Has(Trait::kPlacing)) {
    KLOG(kError) << "error:something must be wrong here or not support yet, please check!";
    return MakePlaceable();
  }
  Unqueue();
  if (Has(Trait::kNeedsMeasure) || !constraints.IsEqual(last_constraints())) {
    MeasureChain(constraints);
  }
  return MakePlaceable();
}

void LayoutNode::MeasureChain(const Constraints& constraints) {
  const int64_t start = util::time::GetTickTimestampUsec();
  // Where only the constraints are new, the chain passes on what its elements make of them: a
  // fixed width under a new maximum width gives what lies inside the constraints it had before.
  if (!Has(Trait::kNeedsMeasure) && !children_dirty_) traits_.Set(Trait::kNewConstraintsOnly);
  // Something inside may ask for another pass while it is measured, so the mark is cleared first.
  traits_.Set(Trait::kMeasuring).Unset(Trait::kNeedsMeasure);
  UpdateMeasureChildren();
  measure_policy_->ExpectMeasure();
  MeasureAround(inner_chain_, constraints);
  traits_.Unset(Trait::kMeasuring).Unset(Trait::kNewConstraintsOnly).Set(Trait::kNeedsPlace);
  if (owner_) measured_traversal_ = owner_->traversal_count();
  timings_.Set(Timings::kMeasure, Timing::Since(start));
}

Placeable LayoutNode::MakePlaceable() {
  const auto place = [self = WeakRef(this), measured_by = parent_](double x, double y) {
    LayoutNode* node = self.get();
    if (!node) return;
    if (node->parent_ && node->parent_ != measured_by) {
      KLOG(kError) << "parent chagned on measure: " << node->GetDiagnosticsInfo();
    }
    node->PlaceAt(x, y);
    if (node->owner_) node->owner_->NotifySemanticsChange(node);
  };
  static_assert(std::is_trivially_copyable_v<decltype(place)> && sizeof(place) <= 2 * sizeof(void*),
                "a placeable would keep it on the heap");
  return {measured_width(), measured_height(), place};
}

void LayoutNode::UpdateMeasureChildren() {
  // Every child that takes part is queued by the new count, without being visited.
  ++measure_passes_;
  if (!std::exchange(children_dirty_, false)) return;
  measure_children_.Clear();
  // A node makes its parent data before it joins a parent, and joining makes the list anew, so
  // whether the children give any is settled here; most give none.
  bool all_give_default_parameters = true;
  for (LayoutNode* child : children()) {
    if (child->IsGone()) continue;
    measure_children_.Append(child);
    if (child->parent_data_) all_give_default_parameters = false;
  }
  measure_children_.set_all_give_default_parameters(all_give_default_parameters);
}

bool LayoutNode::KeepsSettledResults() {
  if (!Has(Trait::kNewConstraintsOnly) || Has(Trait::kNeedsMeasure)) return false;
  const auto waits = [](const LayoutNode* child) {
    return child->Has(Trait::kNeedsMeasure) && !child->IsGone();
  };
  if (std::ranges::any_of(children(), waits)) return false;
  // None of them is measured in this pass after all, so a request of theirs must not wait for it.
  for (LayoutNode* child : children()) child->Unqueue();
  return true;
}

MeasureResult LayoutNode::MeasureContent(const Constraints& constraints) {
  return measure_policy_->Measure(&measure_children_, constraints);
}

bool LayoutNode::IsNegotiatingAside() const { return owner_ && owner_->IsNegotiatingAside(); }

double LayoutNode::PerformMeasureNegotiation(NegotiationMode mode, double size) {
  UpdateMeasureChildren();
  if (!IsNegotiatingAside()) negotiated_ = true;
  return inner_chain_.MeasureNegotiation(mode, size);
}

double LayoutNode::MeasureContentNegotiation(NegotiationMode mode, double size) {
  if (!IsNegotiatingAside()) content_negotiated_ = true;
  return measure_policy_->MeasureNegotiation(&measure_children_, mode, size);
}

void LayoutNode::PerformPlaceAt(double x, double y) {
  TakePlaceOrder();
  if (Has(Trait::kPlacing)) {
    KLOG(kError) << "error:something must be wrong here, please check!";
    return;
  }
  if (Has(Trait::kNeedsPlace) || position().IsNotEqual(x, y)) PlaceChain(x, y);
}

void LayoutNode::TakePlaceOrder() {
  if (!parent_) {
    place_order_ = 0;
  } else if (parent_->Has(Trait::kPlacing)) {
    place_order_ = parent_->next_place_order_++;
    placed_in_ = parent_->placements_;
  }
}

void LayoutNode::PlaceChain(double x, double y) {
  const int64_t start = util::time::GetTickTimestampUsec();
  traits_.Set(Trait::kPlacing).Unset(Trait::kNeedsPlace);
  // Every child that this placement does not reach is no longer placed.
  ++placements_;
  next_place_order_ = 0;
  MeasurableNode::PerformPlaceAt(x, y);
  traits_.Unset(Trait::kPlacing);
  timings_.Set(Timings::kPlace, Timing::Since(start));
}

void LayoutNode::PlaceContent(const std::shared_ptr<LayoutCoordinates>& content) {
  measure_policy_->PlaceAt(content);
  content_node_->NotifyPlaced();
  DispatchPositionInRootChanged();
}

}  // namespace zxui
