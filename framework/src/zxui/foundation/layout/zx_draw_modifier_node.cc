#include "zxui/foundation/layout/zx_draw_modifier_node.h"

#include "framework/zxui/foundation/modifier/zx_draw_modifier_element.h"

namespace zxui {

DrawModifierNode::DrawModifierNode(DrawModifierElement* element, RenderLayer* layer)
    : ModifierNode(element), render_layer_(layer) {
  layer->draw_chain().Add(this);
}

void DrawModifierNode::WatchArea() {
  if (!area_) area_ = std::make_unique<AreaInLayer>();
}

void DrawModifierNode::Draw(Canvas& canvas, const DrawBounds& bounds, const Next& next) {
  if (!coordinates_) return next(bounds);
  const DrawBounds own = DrawBoundsOf(*coordinates_, bounds);
  element<DrawModifierElement>().DrawWithValueIgnoringContent(
      canvas, own.rect, [&](Canvas&, Rect, const Variant&) { next(own); });
}

// Over the content, the node draws where the content lies, which the content answers for.
bool DrawModifierNode::DrawsWithin(const Rect& bounds) const {
  if (!coordinates_) return true;
  if (!element<DrawModifierElement>().FillsWithin(coordinates_->Size())) return false;
  return !area_ || area_->LiesWithin(bounds);
}

DrawChain::DrawNode::Reach DrawModifierNode::DrawReach() const {
  const bool over_content =
      coordinates_ && !area_ && element<DrawModifierElement>().FillsWithinBounds();
  return over_content ? Reach::kOverContent : Reach::kAnywhere;
}

bool DrawModifierNode::RecolorRecording() {
  return element<DrawModifierElement>().RecolorRecording(*render_layer_);
}

void DrawModifierNode::OnPlaced(const std::shared_ptr<LayoutCoordinates>& coordinates) {
  // The layer may have been recorded without this node, if an element outside it held it back.
  if (!coordinates_) render_layer_->MarkAsDirty();
  coordinates_ = coordinates.get();
  if (!area_) {
    // The content watches the area from now on, and the coordinates last as long as the chain, so
    // no later placement has anything to tell this node.
    coordinates->RemoveLayoutListener(this);
    return;
  }
  area_->Update(*render_layer_, *coordinates, coordinates->Size());
}

}  // namespace zxui
