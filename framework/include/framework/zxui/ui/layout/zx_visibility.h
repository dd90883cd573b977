#pragma once

#include <functional>

#include "framework/zxui/foundation/view/zx_natural_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

// The modifier of `ZXVisibility`.
class VisibilityModifier : public ModifierT<VisibilityModifier> {
 public:
  KELMAR_MODIFIER_HOST(VisibilityModifier);
};

// Shows or hides its one child, which stays in the tree either way.
class VisibilityView : public SingleChildNaturalView {
 public:
  VisibilityView(VisibilityModifier&& modifier, const ZXValue<bool>& visible,
                 const ZXValue<bool>& maintain_size, std::function<void()> content,
                 ZXEnvironmentObject environment);

 protected:
  using SingleChildNaturalView::PerformMeasure;
  using SingleChildNaturalView::PerformMeasureNegotiation;

  MeasureResult PerformMeasure(Measurable* child, const Constraints& constraints) override;
  double PerformMeasureNegotiation(Measurable* child, NegotiationMode mode, double size) override;

 private:
  void OnVisibilityChanged(bool visible);
  void OnMaintainSizeChanged(bool maintain_size);
  bool TakesRoom() const;
};

}  // namespace zxui

// Shows `content`, one view, while `visible` is true. Hidden, it takes no room unless
// `maintain_size` is true.
zxui::View& ZXVisibility(const ZXValue<bool>& visible, const ZXValue<bool>& maintain_size,
                         zxui::VisibilityModifier&& modifier, std::function<void()> content,
                         ZXEnvironmentObject environment = {});
zxui::View& ZXVisibility(const ZXValue<bool>& visible, const ZXValue<bool>& maintain_size,
                         std::function<void()> content, ZXEnvironmentObject environment = {});
zxui::View& ZXVisibility(const ZXValue<bool>& visible, zxui::VisibilityModifier&& modifier,
                         std::function<void()> content, ZXEnvironmentObject environment = {});
zxui::View& ZXVisibility(const ZXValue<bool>& visible, std::function<void()> content,
                         ZXEnvironmentObject environment = {});
