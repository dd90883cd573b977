#include "zxui/foundation/layout/zx_layout_content_node.h"

#include <algorithm>
#include <array>
#include <cmath>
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

bool LayoutContentNode::Overhang::Update(const std::optional<Rect>& drawn, ZXPSize size) {
  std::array<uint8_t, 4> sides;
  sides.fill(kUnknown);
  if (drawn) {
    const std::array<double, 4> past = {-drawn->left, -drawn->top, drawn->right - size.width,
                                        drawn->bottom - size.height};
    for (size_t i = 0; i < sides.size(); ++i) {
      // Most views draw within their area on every side, which needs no rounding.
      const double steps = past[i] > 0 ? std::ceil(past[i] * kSteps) : 0;
      // Too far to keep, or not a number: the chain then asks the view itself each time.
      if (!(steps < kUnknown)) {
        sides.fill(kUnknown);
        break;
      }
      sides[i] = static_cast<uint8_t>(steps);
    }
  }
  return std::exchange(sides_, sides) != sides;
}

Rect LayoutContentNode::Overhang::Inside(const Rect& bounds) const {
  return {bounds.left + sides_[0] / kSteps, bounds.top + sides_[1] / kSteps,
          bounds.right - sides_[2] / kSteps, bounds.bottom - sides_[3] / kSteps};
}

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
  // Where a view draws may change with its size or with whatever it measures again.
  if (drawer_ && overhang_.Update(drawer_->DrawnArea(GetSize()), GetSize())) {
    layer_->OnDrawValueChanged();
  }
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
  // Only now is all that the layer draws in place.
  if (layer_->IsDirty()) render_node()->RefreshIfLeftWaiting(*layer_);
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

// A view that knows where it draws, such as a text, follows its area, grown by its overhang, until
// it draws elsewhere: a measure or the view's own request to be drawn again finds out.
DrawChain::DrawNode::Reach LayoutContentNode::DrawReach() const {
  if (!drawer_) return Reach::kContent;
  overhang_.Update(drawer_->DrawnArea(GetSize()), GetSize());
  return overhang_.IsKnown() ? Reach::kContent : Reach::kAnywhere;
}

bool LayoutContentNode::AreaLiesWithin(const Rect& bounds) const {
  return position_in_layer_.LiesWithin(drawer_ ? overhang_.Inside(bounds) : bounds, GetSize());
}

Variant LayoutContentNode::GetInspectorInfo() const {
  Variant record = IdentityRecord(*this);
  AddMeasurementTo(record);
  return record;
}

}  // namespace zxui
