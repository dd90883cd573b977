#pragma once

#include <optional>

#include "base/slab_pool.h"
#include "framework/zxui/foundation/graphics/geometry/zx_offset.h"
#include "framework/zxui/foundation/graphics/geometry/zx_padding.h"
#include "framework/zxui/foundation/modifier/zx_layout_modifier_element.h"
#include "framework/zxui/foundation/reactive/zx_value.h"

// The elements that move the content within the box of its view. None mirrors for right-to-left
// text.

namespace zxui {

// Insets the content, and is larger than it by as much. A negative length does the opposite. Views
// are padded by the hundred, so each is one block of its pool, context included.
class PaddingModifierElement : private ZXEmbeddedContext<LayoutModifierElementContext>,
                               public LayoutModifierElement,
                               public base::Pooled<PaddingModifierElement> {
 public:
  explicit PaddingModifierElement(ZXValue<ZXPadding> padding);
  // A constant padding, whose property is made when it is first read.
  explicit PaddingModifierElement(const ZXPadding& padding);

  MeasureResult Measure(Measurable* measurable, const Constraints& incoming) override;

 protected:
  Variant DeferredPropertyValue() const override;

 private:
  ZXPadding CurrentPadding();

  // A constant padding, once it has been read: measures run far more often than a padding changes.
  std::optional<ZXPadding> constant_padding_;
};

// Shifts the content by fractions of its own size, and reports that size.
class RatioOffsetModifierElement : public LayoutModifierElement {
 public:
  static constexpr char kName[] = "ratio_offset";

  explicit RatioOffsetModifierElement(ZXValue<Offset> ratio);

  MeasureResult Measure(Measurable* measurable, const Constraints& incoming) override;
};

// Shifts the content by a length, and reports its size.
class TranslationModifierElement : public LayoutModifierElement {
 public:
  static constexpr char kName[] = "translation";

  explicit TranslationModifierElement(ZXValue<DOffset> offset);

  MeasureResult Measure(Measurable* measurable, const Constraints& incoming) override;
};

}  // namespace zxui
