#include "framework/zxui/ui/layout/lazy_view/zx_lazy_grid_cells.h"

namespace zxui {

LazyGridCells LazyGridCells::From(const Variant& variant) {
  return {variant.Get("type").AsEnum<Type>(), Dp::From(variant.Get("size")),
          variant.GetUint32("count")};
}

Variant LazyGridCells::ToVariant() const {
  return VariantMap{{"type", type}, {"size", size.ToVariant()}, {"count", count}};
}

}  // namespace zxui
