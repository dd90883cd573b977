/*
 * Builds padding elements from lengths, whole paddings or window insets, along with elements that
 * consume or report insets. The length overloads go through PaddingElement, which stores a plain
 * padding when its inputs are constant and an observable one otherwise. Inset types are resolved
 * against the root window insets into observable Insets, and then share the overloads that take
 * Insets directly.
 */
#include "framework/zxui/foundation/modifier/sizing/zx_offset_elements.h"
#include "framework/zxui/foundation/modifier/sizing/zx_window_insets_elements.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/view/zx_view.h"
#include "framework/zxui/foundation/view/zx_view_tree_owner.h"
#include "framework/zxui/ui/builder/zx_padding_builder.h"
#include "framework/zxui/ui/builder/zx_window_insets_builder.h"
#include "zxui/ui/builder/zx_combine.h"

namespace zxui::internal {
namespace {

// The padding that `combiner` makes of the values. A constant one stays in its typed form.
template <typename Combiner, typename... T>
ElementPtr PaddingElement(Combiner combiner, const ZXValue<T>&... values) {
  // One changing value is enough to make the whole padding observable. With a constant 8 and a
  // bound second length, both go through Combine, since a snapshot would freeze the bound one at
  // its build-time value.
  if ((values.IsStateless() && ...)) {
    return std::make_unique<PaddingModifierElement>(combiner(values.SnapshotValue()...));
  }
  return std::make_unique<PaddingModifierElement>(Combine(combiner, values...));
}

template <typename... T>
ZXPadding PaddingOf(const T&... lengths) {
  return ZXPadding(lengths...);
}

}  // namespace

// The same split as in PaddingElement, for a padding that is already whole and needs no combiner.
ElementPtr MakePadding(const ZXValue<ZXPadding>& padding) {
  if (padding.IsStateless())
    return std::make_unique<PaddingModifierElement>(padding.SnapshotValue());
  return std::make_unique<PaddingModifierElement>(padding);
}

ElementPtr MakePadding(const ZXValue<Dp>& all) { return PaddingElement(PaddingOf<Dp>, all); }

ElementPtr MakePadding(const ZXValue<Dp>& horizontal, const ZXValue<Dp>& vertical) {
  return PaddingElement(PaddingOf<Dp, Dp>, horizontal, vertical);
}

ElementPtr MakePadding(const ZXValue<Dp>& start, const ZXValue<Dp>& top, const ZXValue<Dp>& end,
                       const ZXValue<Dp>& bottom) {
  return PaddingElement(PaddingOf<Dp, Dp, Dp, Dp>, start, top, end, bottom);
}

// The member pointer selects the side at run time. A length of 8 sets that one field to 8, and the
// rest keep what a default ZXPadding holds.
ElementPtr MakePadding(Dp ZXPadding::*side, const ZXValue<Dp>& length) {
  const auto on_one_side = [side](Dp value) {
    ZXPadding padding;
    padding.*side = value;
    return padding;
  };
  return PaddingElement(on_one_side, length);
}

ElementPtr MakeInsetsPadding(const ZXValue<Insets>& insets) {
  return std::make_unique<WindowInsetsPaddingModifierElement>(insets);
}

// Disabling yields empty insets rather than removing the element, so `enabled` can change later
// without the chain being rebuilt.
ElementPtr MakeInsetsPadding(uint32_t types, const ZXValue<bool>& enabled) {
  const auto select = [types](const WindowInsets& root, bool is_enabled) {
    return is_enabled ? root.GetInsets(types) : Insets::None();
  };
  return MakeInsetsPadding(Combine(select, ZXGetRootWindowInsets(), enabled));
}

ElementPtr MakeConsumeInsets(const ZXValue<Insets>& insets) {
  return std::make_unique<ConsumeWindowInsetsModifierElement>(insets);
}

// Converts the padding to insets inside the combination, so a bound padding goes on updating what
// is consumed.
ElementPtr MakeConsumeInsets(const ZXValue<ZXPadding>& padding) {
  return MakeConsumeInsets(Combine(Insets::FromPadding, padding));
}

ElementPtr MakeConsumeInsets(uint32_t types) {
  const auto select = [types](const WindowInsets& root) { return root.GetInsets(types); };
  return MakeConsumeInsets(Combine(select, ZXGetRootWindowInsets()));
}

ElementPtr MakeOnConsumedInsets(std::function<void(const Insets&)> callback) {
  return std::make_unique<OnConsumedInsetsModifierElement>(std::move(callback));
}

ElementPtr MakeOnRootInsets(std::function<void(const WindowInsets&)> callback) {
  // The owner is looked up once, while the view is in scope. Outside any view the element is still
  // made, with a null owner.
  const View* view = Scope<View>::Current();
  return std::make_unique<RootWindowInsetsModifierElement>(
      view ? view->EnvironmentGet<ViewTreeOwner>() : nullptr, std::move(callback));
}

}  // namespace zxui::internal
