#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/modifier/zx_layout_modifier_element.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "support/headless/headless_test.h"

// The least elements and views with which the layout core can be watched at work.

namespace kelmar::test {

// A layout element made of a function, which also gets the element's value.
class LayoutProbe : public zxui::LayoutModifierElement {
 public:
  using Function = std::function<zxui::MeasureResult(
      zxui::Measurable& inner, const zxui::Constraints& allowed, const ZXObservableObject& value)>;

  LayoutProbe(ZXValue<double> value, uint64_t flags, Function measure)
      : LayoutModifierElement(flags, "probe", std::move(value)), measure_(std::move(measure)) {}

  zxui::MeasureResult Measure(zxui::Measurable* inner, const zxui::Constraints& allowed) override {
    return measure_(*inner, allowed, property());
  }

 private:
  Function measure_;
};

// Makes the inside a square of exactly that size.
inline auto Square(ZXValue<double> side) {
  return std::make_unique<LayoutProbe>(side, 0, [](auto& inner, auto&, auto& value) {
    const double size = value.Value().AsDouble();
    return zxui::Layout(size, size, inner.Measure(zxui::Constraints::FixedSize(size, size)), {});
  });
}

// Leaves that much room on every side.
inline auto Inset(ZXValue<double> room) {
  return std::make_unique<LayoutProbe>(room, 0, [](auto& inner, auto& allowed, auto& value) {
    const double inset = value.Value().AsDouble();
    const zxui::Placeable child = inner.Measure(allowed.Offset(-2 * inset, -2 * inset));
    return zxui::Layout(child.GetWidth() + 2 * inset, child.GetHeight() + 2 * inset, child,
                        {inset, inset});
  });
}

// Moves the inside to the right, as a scroll does: without measuring.
inline auto Shift(ZXValue<double> distance, uint64_t more_flags = 0) {
  const uint64_t flags = zxui::ModifierElement::kPlaceOnlyOnChange | more_flags;
  return std::make_unique<LayoutProbe>(
      distance, flags, [](auto& inner, auto& allowed, auto& value) {
        const zxui::Placeable child = inner.Measure(allowed);
        return zxui::Layout(child.GetWidth(), child.GetHeight(),
                            [child, &value](double x, double y) {
                              child.PlaceAt(x + value.Value().AsDouble(), y);
                            });
      });
}

// Asks a `ColumnProbe` for that much room above the view.
inline auto Gap(ZXValue<double> gap) {
  return std::make_unique<zxui::ModifierElement>(zxui::ModifierElement::kParentDataElement, "gap",
                                                 std::move(gap));
}

// Lays its children out from top to bottom and counts its measures.
class ColumnProbe : public zxui::ContentableNaturalView {
 public:
  ColumnProbe(zxui::ModifierObject modifier, std::function<void()> content)
      : ContentableNaturalView(std::move(modifier), std::move(content), {}) {}

  using View::ConstructContent;

  int measures = 0;
  // Runs at the start of the next measure.
  std::function<void()> before_measure;

 private:
  zxui::MeasureResult PerformMeasure(zxui::Measurables* children,
                                     const zxui::Constraints& allowed) override {
    ++measures;
    if (const auto callback = std::exchange(before_measure, nullptr)) {
      callback();
      UpdateMeasureChildren();
    }
    std::vector<std::pair<zxui::Placeable, double>> rows;
    ZXPSize size;
    children->ForEach([&](zxui::Measurable* child) {
      const double top = size.height + child->GetParentData().GetDouble("gap");
      const auto& [row, _] =
          rows.emplace_back(child->Measure({0, allowed.max_width, 0, allowed.max_height}), top);
      size = {std::max(size.width, row.GetWidth()), top + row.GetHeight()};
    });
    const zxui::Constraints own = allowed.Constrain(size.width, size.height);
    return zxui::Layout(own.min_width, own.min_height, [rows](double x, double y) {
      for (const auto& [row, top] : rows) row.PlaceAt(x, y + top);
    });
  }
};

inline ColumnProbe& Column(std::string tag, std::function<void()> content,
                           zxui::ModifierObject modifier = {}) {
  return ZXMake<ColumnProbe>(Tagged(std::move(tag), std::move(modifier)), std::move(content));
}

class LayoutTest : public HeadlessTest {
 protected:
  BlockView& block(std::string_view tag) { return dynamic_cast<BlockView&>(*Find(tag)); }
  ColumnProbe& column(std::string_view tag) { return dynamic_cast<ColumnProbe&>(*Find(tag)); }
  zxui::LayoutNode& node(std::string_view tag) { return *Find(tag)->layout_node(); }
};

}  // namespace kelmar::test
