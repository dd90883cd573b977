// A view's side of measuring, placing, drawing and hiding, and its inspector record.

#include "base/type_name.h"
#include "framework/utility/gui_thread.h"
#include "framework/zxui/foundation/graphics/render/zx_render_node.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/layout/zx_measurable.h"
#include "framework/zxui/foundation/view/zx_view.h"
#include "framework/zxui/foundation/view/zx_view_context.h"
#include "zxui/foundation/view/zx_view_context_rarities.h"
#include "zxui/foundation/view/zx_view_walk.h"

namespace zxui {

LayoutNode* View::layout_node() const { return view_context().layout_node.get(); }

MeasurableNode* View::GetMeasurableNode() const { return layout_node(); }

const std::string& View::tag_name() const { return layout_node()->tag_name(); }

Placeable View::Measure(const Constraints& constraints) {
  return layout_node()->Measure(constraints);
}

MeasureResult View::Measure(Measurables* children, const Constraints& constraints) {
  return PerformMeasure(children, constraints);
}

double View::MeasureNegotiation(Measurables* children, NegotiationMode mode, double size) {
  return PerformMeasureNegotiation(children, mode, size);
}

double View::PerformMeasureNegotiation(Measurables* children, NegotiationMode mode, double size) {
  Measurables negotiating = DefaultNegotiationMeasurable::Wrap(children, mode);
  return NegotiateByMeasuring(mode, size, [&](const Constraints& constraints) {
    return PerformMeasure(&negotiating, constraints);
  });
}

void View::PlaceAt(const std::shared_ptr<LayoutCoordinates>& coordinates) { OnPlaced(coordinates); }

void View::OnPlaced(const std::shared_ptr<LayoutCoordinates>&) {}

void View::Draw(Canvas& canvas, Rect rect) { PerformDraw(canvas, rect); }

bool View::IsVirtualRender() const { return !HasViewTraits(ViewTraits::kSelfDrawing); }

bool View::DrawsWithin(Rect area, const Rect& bounds) const {
  return PerformDrawsWithin(area, bounds);
}

std::optional<Rect> View::DrawnArea(ZXPSize size) const { return PerformDrawnArea(size); }

void View::MarkContentUpdate() { layout_node()->MarkContentUpdate(); }

void View::Invalidate() { layout_node()->Invalidate(); }

void View::UpdateMeasureChildren() { layout_node()->UpdateMeasureChildren(); }

void View::ClearConstraints() { layout_node()->ClearConstraints(); }

void View::RefreshLayer() { view_context().render_node.RefreshLayer(); }

void View::MarkMaintainSize(bool maintain) { layout_node()->MarkMaintainSize(maintain); }

void View::MarkRequiredComposeView(bool required) {
  view_context().render_node.MarkRequiredComposeView(required);
}

// Changes the view's own hidden flag, then lets DispatchHiddenAggregated work out whether anything
// changes for the subtree. A call that the guard refuses is dropped, not queued.
void View::MarkHidden(bool hidden) {
  static constinit framework::GuiThreadGuard guard("View::MarkHidden");
  if (!guard.Allows()) return;
  // Taken before the layout node is touched, because the view may be gone once that call returns.
  const base::Lifetime::Scope alive(view_context().lifetime);
  if (!layout_node()->MarkHidden(hidden) || !alive) return;
  // Passes the stored ancestor flag back unchanged, since only the view's own flag moved. Under a
  // hidden ancestor the result stays hidden either way, and the dispatch ends at its comparison.
  DispatchHiddenAggregated(HasViewTraits(ViewTraits::kAncestorHidden), true);
}

// An index for which GetChildAt gives null is ignored.
void View::MarkChildHidden(uint32_t index, bool hidden) {
  if (View* child = GetChildAt(index)) child->MarkHidden(hidden);
}

void View::OnHiddenAggregated(bool) {}

// Combines the ancestors' state with the view's own and tells listeners only when the result
// flips. Without recursive, the children keep the ancestor flag they had.
void View::DispatchHiddenAggregated(bool ancestor_hidden, bool recursive) {
  ViewContext& context = view_context();
  // Stored even when the result does not change. If a view hidden by itself gets a hidden
  // ancestor, the result stays true and nothing is sent, but showing the view later must still
  // find the ancestor hidden.
  context.traits.Set(ViewTraits::kAncestorHidden, ancestor_hidden);
  const bool hidden = ancestor_hidden || context.layout_node->IsHidden();
  if (hidden == context.traits.Check(ViewTraits::kHiddenAggregated)) return;
  // Set before any listener runs, so that a nested call compares with the new state, and so that
  // BindTransition, which refuses hidden views, works when the view is shown.
  context.traits.Set(ViewTraits::kHiddenAggregated, hidden);
  context.layout_node->DispatchHiddenAggregated(hidden);

  // A listener may free the view, or flip its state back, which then has dispatched everything.
  const base::Lifetime::Scope alive(context.lifetime);
  const auto current = [&] {
    return alive && hidden == context.traits.Check(ViewTraits::kHiddenAggregated);
  };
  OnHiddenAggregated(hidden);
  Variant unused;
  if (current()) DispatchEvent(ViewEvent::kHiddenAggregated, hidden, unused, true);
  if (current()) hidden ? UnbindTransitions(true) : BindTransitions();
  if (!recursive || !current()) return;
  // A child visited twice by the walk returns at the comparison above, so a restart sends nothing
  // again.
  ForEachChild(context, [&](View* child) {
    if (current()) child->DispatchHiddenAggregated(hidden, true);
  });
}

// Builds the record of the whole subtree by recursion, one map per view. The class entry prefers a
// non-empty name from the rarities and otherwise uses the runtime type.
Variant View::GetInspectorInfo() const {
  const ViewContext& context = view_context();
  Variant semantics = context.layout_node->GetSemanticsProperties();
  semantics.Set("tag_name", tag_name());
  VariantArray children;
  for (const View* child : context.children()) children.push_back(child->GetInspectorInfo());
  Offset origin;
  return VariantMap{
      {"ref", reinterpret_cast<intptr_t>(this)},
      {"class", context.rarities && !context.rarities->class_name.empty()
                    ? context.rarities->class_name
                    : base::TypeName(typeid(*this))},
      {"traits", context.traits.AsUint32()},
      {"layout_node", context.layout_node->GetInspectorInfo()},
      {"render_node", context.render_node.GetInspectorInfo(origin)},
      {"properties", context.properties.GetInspectorInfo()},
      {"semantics_properties", std::move(semantics)},
      {"focus_node", context.layout_node->GetFocusInspectorInfo()},
      {"children", std::move(children)},
  };
}

// The result refers to one string shared by all views, and the next call on any view overwrites
// it. Copy it if it has to last.
const std::string& View::GetDiagnosticsInfo() const {
  static std::string name;
  name = base::TypeName(typeid(*this));
  return name;
}

Variant View::GetPerformance(uint64_t since_ms, uint64_t min_cost_ms) const {
  return layout_node()->GetPerformance(since_ms, min_cost_ms);
}

}  // namespace zxui
