/*
 * Builds small views whose layout and drawing a test can count and steer. A block reports its
 * wanted size to the layout, clipped by the constraints, and bumps a public counter at each step.
 * Tags are added as a property at the end of the modifier chain.
 */
#include "support/headless/probe_views.h"

#include "framework/zxui/foundation/graphics/render/zx_canvas.h"
#include "framework/zxui/foundation/modifier/zx_property_modifier_element.h"
#include "framework/zxui/foundation/view/zx_virtual_view.h"

namespace kelmar::test {

using namespace zxui;

ModifierObject Tagged(std::string tag, ModifierObject modifier) {
  modifier.Then(std::make_unique<PropertyModifierElement>("tag_name", Variant(std::move(tag))));
  return modifier;
}

BlockView::BlockView(ZXPSize size, ModifierObject modifier)
    : LeafNaturalView(std::move(modifier), ViewTraits::kSelfDrawing, {}), size_(size) {}

// The size feeds both measuring and negotiation, so this marks the content as changed, where a new
// colour only needs a repaint.
void BlockView::Resize(ZXPSize size) {
  size_ = size;
  MarkContentUpdate();
}

void BlockView::Recolor(Color color) {
  color_ = color;
  Invalidate();
}

MeasureResult BlockView::PerformMeasure(const Constraints& allowed) {
  ++measures;
  constraints = allowed;
  // The lower bounds of the result are the size taken: a block 100 wide that is allowed at most 80
  // becomes 80 wide.
  const Constraints size = allowed.Constrain(size_.width, size_.height);
  // Calling a copy lets the callback replace or clear on_measure while it runs. It already sees
  // the new count and constraints.
  if (const auto callback = on_measure) callback();
  return Layout(size.min_width, size.min_height);
}

// Answers with the wanted size, unclipped, and ignores the size offered on the other axis.
double BlockView::PerformMeasureNegotiation(NegotiationMode mode, double) {
  ++negotiations;
  if (const auto callback = on_negotiate) callback();
  return AsksForWidth(mode) ? size_.width : size_.height;
}

void BlockView::OnPlaced(const std::shared_ptr<LayoutCoordinates>&) { ++placements; }

void BlockView::PerformDraw(Canvas& canvas, Rect rect) {
  ++draws;
  canvas.DrawRect(Paint().SetFillColor(color_), rect);
}

BlockView& Block(std::string tag, double width, double height, ModifierObject modifier) {
  return ZXMake<BlockView>(ZXPSize(width, height), Tagged(std::move(tag), std::move(modifier)));
}

View& Stack(std::string tag, std::function<void()> content, ModifierObject modifier) {
  return ZXMake<VirtualView>(Tagged(std::move(tag), std::move(modifier)), std::move(content));
}

}  // namespace kelmar::test
