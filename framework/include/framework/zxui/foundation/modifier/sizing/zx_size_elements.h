#pragma once

#include <cstdint>
#include <optional>

#include "base/slab_pool.h"
#include "framework/zxui/foundation/graphics/geometry/zx_alignment.h"
#include "framework/zxui/foundation/graphics/geometry/zx_size.h"
#include "framework/zxui/foundation/modifier/sizing/zx_aspect_radio.h"
#include "framework/zxui/foundation/modifier/sizing/zx_fill.h"
#include "framework/zxui/foundation/modifier/zx_layout_modifier_element.h"
#include "framework/zxui/foundation/reactive/zx_value.h"

// The elements that choose the size of a view by changing the constraints of what lies inside them.

namespace zxui {

// Replaces each incoming bound for which the range specifies a length. Nearly every view that
// sets a width or a height has one, so each is one block of its pool, context included.
class SizeModifierElement : private ZXEmbeddedContext<LayoutModifierElementContext>,
                            public LayoutModifierElement,
                            public base::Pooled<SizeModifierElement> {
 public:
  // With `enforce_incoming` the range gives way to the incoming constraints. Without, it overrides
  // them, and the content is centred on the size that they allow.
  SizeModifierElement(ZXValue<ZXClosedRange<ZXDSize>> range, bool enforce_incoming);
  // A constant range, whose property is made when it is first read.
  SizeModifierElement(const ZXClosedRange<ZXDSize>& range, bool enforce_incoming);

  MeasureResult Measure(Measurable* measurable, const Constraints& incoming) override;
  double MeasureNegotiation(Measurable* measurable, NegotiationMode mode, double size) override;

 protected:
  Variant DeferredPropertyValue() const override;

 private:
  ZXClosedRange<ZXDSize> CurrentRange();

  // A constant range, once it has been read: measures run far more often than a range changes.
  std::optional<ZXClosedRange<ZXDSize>> constant_range_;
  bool enforce_incoming_;
};

// The value of a WrapContentSizeModifierElement.
struct WrapContentSizeProperties {
  // `alignment` carries any of the three kinds of alignment.
  static ZXValue<WrapContentSizeProperties> Of(ZXObservableObject alignment,
                                               ZXValue<bool> unbounded);

  // The variant form is {"alignment", "unbounded"}.
  static WrapContentSizeProperties From(const Variant& variant);
  Variant ToVariant() const;

  std::shared_ptr<IAlignment> alignment;
  bool unbounded = false;
};

// Measures the content without the incoming minimum, and when unbounded without the maximum, and
// aligns it in a size that does respect them.
class WrapContentSizeModifierElement : public LayoutModifierElement {
 public:
  enum class Direction : int32_t { kHorizontal, kVertical, kBoth };

  WrapContentSizeModifierElement(ZXObservableObject alignment, ZXValue<bool> unbounded,
                                 Direction direction);

  MeasureResult Measure(Measurable* measurable, const Constraints& incoming) override;

 private:
  Direction direction_;
};

// Fixes one axis at the size that the content negotiates for it.
class SizeNegotiationModifierElement : public LayoutModifierElement {
 public:
  // `mode` carries a NegotiationMode.
  explicit SizeNegotiationModifierElement(ZXValue<int>&& mode);

  MeasureResult Measure(Measurable* measurable, const Constraints& incoming) override;
};

// Fixes one axis or both at a fraction of the incoming maximum, even of an unbounded one.
class FillModifierElement : private ZXEmbeddedContext<LayoutModifierElementContext>,
                            public LayoutModifierElement,
                            public base::Pooled<FillModifierElement> {
 public:
  explicit FillModifierElement(ZXValue<ZXFill>&& fill);
  // A constant fill, whose property is made when it is first read.
  explicit FillModifierElement(ZXFill fill);

  MeasureResult Measure(Measurable* measurable, const Constraints& incoming) override;

 protected:
  Variant DeferredPropertyValue() const override;

 private:
  ZXFill CurrentFill();

  // The constant fill, once it has been read; packed, as every view that fills keeps one.
  double read_fraction_ = 0;
  ZXFill::Mode read_mode_ = {};
  bool read_ = false;
};

// Fixes both axes at a size of the given proportions, within the incoming constraints if any such
// size is.
class AspectRadioModifierElement : public LayoutModifierElement {
 public:
  explicit AspectRadioModifierElement(ZXValue<AspectRadio> ratio);

  MeasureResult Measure(Measurable* measurable, const Constraints& incoming) override;
};

}  // namespace zxui
