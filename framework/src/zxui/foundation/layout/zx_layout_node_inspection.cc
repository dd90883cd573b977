// What a layout node tells the inspector.

#include <sstream>
#include <utility>

#include "framework/zxui/foundation/focus/zx_focus_target_modifier_element.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/layout/zx_measure_policy.h"
#include "framework/zxui/foundation/modifier/zx_semantics_node.h"
#include "zxui/foundation/modifier/zx_inspector_record.h"

namespace zxui {

// Without a merged node the answer is an empty map, not null, so a caller reads a map either way.
Variant LayoutNode::GetSemanticsProperties() const {
  const auto merged = MergedSemanticsNode::From(SemanticsNode::FirstOf(modifier_tree_), false);
  return merged ? merged->properties : Variant(VariantType::kMap);
}

// Gives one entry for each focus target element, in the order of the modifier. An element with the
// right name whose cast fails still gets a null entry, which GetFocusInspectorInfo passes on as a
// null record.
std::vector<std::shared_ptr<FocusTargetNode>> LayoutNode::GetFocusTargets() const {
  std::vector<std::shared_ptr<FocusTargetNode>> targets;
  for (const auto& element : modifier_.elements()) {
    if (element->type() != ModifierElement::kLayoutElement) continue;
    if (element->name() != FocusTargetModifierElement::kName) continue;
    auto* provider = dynamic_cast<SimpleModifierLocalProvider<FocusTargetNode>*>(element.get());
    targets.push_back(provider ? provider->Provide() : nullptr);
  }
  return targets;
}

Variant LayoutNode::GetFocusInspectorInfo() const {
  VariantArray records;
  for (const auto& target : GetFocusTargets()) {
    records.push_back(target ? target->GetInspectorInfo() : Variant());
  }
  return records;
}

// A timing counts only if it passes both limits. With since_ms 1000 and min_cost_ms 5, a measure
// begun at 1200 that cost 3 is left out, while a placement begun at 1203 that cost 7 is reported.
Variant LayoutNode::GetPerformance(uint64_t since_ms, uint64_t min_cost_ms) const {
  Variant record(VariantType::kMap);
  const auto report = [&](const Timing& timing, const char* start_key, const char* cost_key) {
    if (timing.start_ms < since_ms || timing.cost_ms < min_cost_ms) return;
    // The identity is written with the first timing that passes, so a node with nothing to tell
    // stays an empty map, which its parent drops below.
    if (record.Size() == 0) record = IdentityRecord(*this);
    record.Set(start_key, timing.start_ms);
    record.Set(cost_key, timing.cost_ms);
  };
  report(timings_.Get(Timings::kMeasure), "measure_start_timing_millis", "measure_cost_millis");
  report(timings_.Get(Timings::kPlace), "layout_start_timing_millis", "layout_cost_millis");

  // Not `measure_children_`, which holds on to a removed child until the next measure.
  VariantArray records;
  // The walk goes on even where this node's own timings fail the limits, since RemeasureIfNeeded
  // can measure a child in a later pass than its parent.
  for (const LayoutNode* child : children()) {
    if (child->IsGone() || !child->has_measure_result()) continue;
    Variant child_record = child->GetPerformance(since_ms, min_cost_ms);
    if (child_record.Size() > 0) records.push_back(std::move(child_record));
  }
  if (!records.empty()) record.Set("children", std::move(records));
  return record;
}

Variant LayoutNode::GetInspectorInfo() const {
  Variant record = IdentityRecord(*this);
  AddMeasurementTo(record);
  record.Set("depth", depth_);
  record.Set("traits", traits().AsUint32());
  record.Set("tight", tight_);
  record.Set("parent_data", GetParentData());
  record.Set("inner_layout_chain", inner_chain_.GetInspectorInfo());
  record.Set("modifiers", modifier_.GetInspectorInfo());
  record.Set("place_order", place_order());
  return record;
}

// The reference leads to one string shared by all nodes, and the next call on any node overwrites
// it. Copy the text to keep it longer.
const std::string& LayoutNode::GetDiagnosticsInfo() const {
  std::ostringstream text;
  text << this << '#' << tag_name();
  if (const auto* view = dynamic_cast<const Inspectable*>(measure_policy_)) {
    text << '#' << view->GetDiagnosticsInfo();
  }
  static std::string latest;
  return latest = text.str();
}

}  // namespace zxui
