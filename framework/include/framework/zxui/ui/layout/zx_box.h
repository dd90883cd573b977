#pragma once

#include <functional>
#include <memory>

#include "base/slab_pool.h"
#include "framework/zxui/foundation/graphics/geometry/zx_alignment.h"
#include "framework/zxui/foundation/view/zx_natural_view.h"
#include "framework/zxui/foundation/view/zx_view_context.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

// The modifier of `ZXBox` and `ZXBoxWithConstraints`.
class BoxModifier : public ModifierT<BoxModifier> {
 public:
  KELMAR_MODIFIER_HOST(BoxModifier);
};

// Lays its children over each other, later ones on top, and is as large as the largest.
class Box : private ZXEmbeddedContext<ContentableNaturalViewContext>,
            public ContentableNaturalView,
            public base::Pooled<Box> {
 public:
  Box(const ZXValue<Alignment>& alignment, BoxModifier&& modifier, std::function<void()> content,
      ZXEnvironmentObject environment);

 protected:
  MeasureResult PerformMeasure(Measurables* children, const Constraints& constraints) override;
};

// A box that reports its constraints before it measures its children.
class BoxWithConstraints : public Box {
 public:
  BoxWithConstraints(const ZXValue<Alignment>& alignment,
                     std::function<void(const Constraints&)> on_measure, BoxModifier&& modifier,
                     std::function<void()> content, ZXEnvironmentObject environment);

 protected:
  MeasureResult PerformMeasure(Measurables* children, const Constraints& constraints) override;
  double PerformMeasureNegotiation(Measurables* children, NegotiationMode mode,
                                   double size) override;

 private:
  std::function<void(const Constraints&)> on_measure_;
};

}  // namespace zxui

// Makes a box. `alignment` says where a child without one of its own goes; by default at the top
// start.
zxui::Box& ZXBox(const ZXValue<zxui::Alignment>& alignment, zxui::BoxModifier&& modifier,
                 std::function<void()> content = {}, ZXEnvironmentObject environment = {});
zxui::Box& ZXBox(const ZXValue<zxui::Alignment>& alignment, std::function<void()> content,
                 ZXEnvironmentObject environment = {});
zxui::Box& ZXBox(zxui::BoxModifier&& modifier, std::function<void()> content = {},
                 ZXEnvironmentObject environment = {});
zxui::Box& ZXBox(std::function<void()> content, ZXEnvironmentObject environment = {});

// Makes a box whose content can bind to the box's constraints, in pixels. The content is built
// once, while they are still all zero.
using ZXConstrainedContent = std::function<void(ZXValue<zxui::Constraints>)>;
zxui::BoxWithConstraints& ZXBoxWithConstraints(const ZXValue<zxui::Alignment>& alignment,
                                               zxui::BoxModifier&& modifier,
                                               ZXConstrainedContent content,
                                               ZXEnvironmentObject environment = {});
zxui::BoxWithConstraints& ZXBoxWithConstraints(const ZXValue<zxui::Alignment>& alignment,
                                               ZXConstrainedContent content,
                                               ZXEnvironmentObject environment = {});
zxui::BoxWithConstraints& ZXBoxWithConstraints(zxui::BoxModifier&& modifier,
                                               ZXConstrainedContent content,
                                               ZXEnvironmentObject environment = {});
zxui::BoxWithConstraints& ZXBoxWithConstraints(ZXConstrainedContent content,
                                               ZXEnvironmentObject environment = {});

// The methods of `BoxChildModifier` ("zx_box_child_modifier.h") as elements, for the `Then` of any
// modifier.
std::unique_ptr<zxui::ModifierElement> ZXBoxAlignment(const ZXValue<zxui::Alignment>& alignment);
std::unique_ptr<zxui::ModifierElement> ZXBoxMatchParentSize(const ZXValue<bool>& match = true);
