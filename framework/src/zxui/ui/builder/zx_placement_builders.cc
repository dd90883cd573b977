/*
 * Builds the elements that shift a view and those that report where it was placed or how large it
 * is. Pairs of axis values are first combined into one offset and handed to the single-value
 * overload, so both forms end in the same element. Callbacks are moved into their elements.
 */
#include "framework/zxui/foundation/modifier/sizing/zx_offset_elements.h"
#include "framework/zxui/foundation/modifier/zx_placement_elements.h"
#include "framework/zxui/ui/builder/zx_on_placed_absolutely_builder.h"
#include "framework/zxui/ui/builder/zx_on_placed_builder.h"
#include "framework/zxui/ui/builder/zx_on_size_changed_builder.h"
#include "framework/zxui/ui/builder/zx_transform_builder.h"
#include "zxui/ui/builder/zx_combine.h"

namespace zxui::internal {

ElementPtr MakeTranslation(const ZXValue<DOffset>& offset) {
  return std::make_unique<TranslationModifierElement>(offset);
}

ElementPtr MakeTranslation(const ZXValue<Dp>& x, const ZXValue<Dp>& y) {
  return MakeTranslation(CombineAxes<DOffset>(x, y));
}

// The ratio is a plain Offset of doubles, with no Dp or density involved, unlike the translation
// above.
ElementPtr MakeRatioOffset(const ZXValue<Offset>& ratio) {
  return std::make_unique<RatioOffsetModifierElement>(ratio);
}

ElementPtr MakeRatioOffset(const ZXValue<double>& x, const ZXValue<double>& y) {
  return MakeRatioOffset(CombineAxes<Offset>(x, y));
}

ElementPtr MakeOnPlaced(std::function<void(const Rect&)> callback,
                        const ZXValue<bool>& position_aware) {
  return std::make_unique<OnPlacedModifierElement>(std::move(callback), position_aware);
}

ElementPtr MakeOnPlaced(std::function<void(const Offset&, const ZXPSize&)> callback,
                        const ZXValue<bool>& position_aware) {
  // The wrapper is never empty, even when the callback is, so the element cannot tell that there
  // is nobody to call. The check has to be made here, on each report; without it an empty
  // std::function would throw.
  auto with_rect = [callback = std::move(callback)](const Rect& bounds) {
    if (callback) callback(bounds.TopLeft(), bounds.Size());
  };
  return MakeOnPlaced(std::move(with_rect), position_aware);
}

ElementPtr MakeOnSelfPlaced(OnSelfPlacedModifierElement::Callback callback) {
  return std::make_unique<OnSelfPlacedModifierElement>(std::move(callback));
}

ElementPtr MakeOnPlacedAbsolutely(std::function<void(const Rect&)> callback,
                                  const ZXValue<bool>& position_aware) {
  return std::make_unique<OnPlacedAbsolutelyModifierElement>(std::move(callback), position_aware);
}

ElementPtr MakeOnSizeChanged(std::function<void(ZXPSize)> callback, bool only_on_change) {
  return std::make_unique<OnSizeChangedModifierElement>(std::move(callback), only_on_change);
}

}  // namespace zxui::internal
