#include "zxui/foundation/layout/zx_layout_content_node.h"

#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/graphics/render/zx_render_node.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "zxui/foundation/modifier/zx_inspector_record.h"

namespace zxui {
namespace {

bool HasSize(const MeasureResult& result, double width, double height) {
  return !DiffersNoticeably(result.GetWidth(), width) &&
         !DiffersNoticeably(result.GetHeight(), height);
}

}  // namespace

LayoutContentNode::LayoutContentNode(LayoutNode* layout_node, RenderNode* render_node,
                                     bool owns_layer, const MeasurableNode* parent)
    : MeasurableNode(parent),
      drawer_(render_node->OwnDrawer()),
      layout_node_(layout_node),
      layer_(render_node->GetCurrentLayer().get()),
      draws_(!render_node->IsVirtual()),
      claim_(*render_node->GetCurrentLayer(), owns_layer) {
  layer_->draw_chain().Add(this);
}

Owner* LayoutContentNode::GetOwner() const { return layout_node_->GetOwner(); }

Placeable LayoutContentNode::PerformMeasure(const Constraints& constraints) {
  if (KeepsLastResult(*layout_node_, constraints)) return AsPlaceable(this);
  const bool tight = constraints.IsTight();
  layout_node_->SetTight(tight);
  MeasureResult result = layout_node_->MeasureContent(constraints);

  const bool resized =
      !has_measure_result() || !HasSize(result, measured_width(), measured_height());
  if (resized && draws_) layer_->MarkAsDirty();
  if (tight && !HasSize(result, constraints.min_width, constraints.min_height)) {
    KLOG(kError) << "error:some measure flow must be wrong here, please check!";
  }
  SetMeasureResult(std::move(result));
  return AsPlaceable(this);
}

double LayoutContentNode::PerformMeasureNegotiation(NegotiationMode mode, double size) {
  return layout_node_->MeasureContentNegotiation(mode, size);
}

void LayoutContentNode::PerformPlaceAt(double x, double y) {
  SetPosition(x, y);
  // The measure has already dealt with a new size.
  position_in_layer_.Update(*layer_, *this);
  layout_node_->PlaceContent(coordinates());
  PlaceChildren(0, 0);
}

void LayoutContentNode::Draw(Canvas& canvas, const DrawBounds& bounds, const Next& next) {
  const DrawBounds own = DrawBoundsOf(*coordinates(), bounds);
  render_node()->Draw(canvas, own.rect);
  next(own);
}

// A view that draws something of its own may know where: a text, where its glyphs lie.
bool LayoutContentNode::DrawsWithin(const Rect& bounds) const {
  const std::optional<Rect> area = position_in_layer_.Area(GetSize());
  return area && bounds.Contains(*area) && (!drawer_ || drawer_->DrawsWithin(*area, bounds));
}

DrawChain::DrawNode::Reach LayoutContentNode::DrawReach() const {
  return drawer_ ? Reach::kAnywhere : Reach::kContent;
}

bool LayoutContentNode::AreaLiesWithin(const Rect& bounds) const {
  return position_in_layer_.LiesWithin(bounds, GetSize());
}

Variant LayoutContentNode::GetInspectorInfo() const {
  Variant record = IdentityRecord(*this);
  AddMeasurementTo(record);
  return record;
}

}  // namespace zxui
