#pragma once

#include <functional>
#include <string>
#include <utility>

#include "framework/zxui/foundation/graphics/paint/zx_color.h"
#include "framework/zxui/foundation/view/zx_natural_view.h"

// Views for tests that need nothing above the foundation. Both take any builder chain as modifier.

namespace kelmar::test {

// A chain of these elements, for tests below the builders.
template <typename... Elements>
zxui::ModifierObject Chain(Elements... elements) {
  zxui::ModifierObject chain;
  (chain.Then(std::move(elements)), ...);
  return chain;
}

// `modifier` with the tag by which `HeadlessTest::Find` knows the view.
zxui::ModifierObject Tagged(std::string tag, zxui::ModifierObject modifier = {});

// A leaf that takes its size as far as its constraints allow, fills that with a colour, and counts
// what is done to it.
class BlockView : public zxui::LeafNaturalView {
 public:
  BlockView(ZXPSize size, zxui::ModifierObject modifier);

  void Resize(ZXPSize size);
  void Recolor(zxui::Color color);

  zxui::Constraints constraints;  // of the last measure
  int measures = 0;
  int negotiations = 0;
  int placements = 0;
  int draws = 0;
  std::function<void()> on_measure;
  std::function<void()> on_negotiate;

 private:
  using LeafNaturalView::PerformMeasure;
  using LeafNaturalView::PerformMeasureNegotiation;

  zxui::MeasureResult PerformMeasure(const zxui::Constraints& allowed) override;
  double PerformMeasureNegotiation(zxui::NegotiationMode mode, double size) override;
  void OnPlaced(const std::shared_ptr<zxui::LayoutCoordinates>& coordinates) override;
  void PerformDraw(zxui::Canvas& canvas, zxui::Rect rect) override;

  ZXPSize size_;
  zxui::Color color_ = zxui::Color::Black();
};

// Makes a block of that many pixels.
BlockView& Block(std::string tag, double width, double height, zxui::ModifierObject modifier = {});

// Makes a container whose children lie over each other at its origin.
zxui::View& Stack(std::string tag, std::function<void()> content,
                  zxui::ModifierObject modifier = {});

}  // namespace kelmar::test
