/*
 * Converts page items and their lists to and from Variant, the form in which the pager keeps them
 * as a property. From and ToVariant of a type must agree on the keys. A list of ids is stored
 * bare, without a map around it.
 */
#include "framework/zxui/ui/layout/pager/zx_page_item.h"

#include "framework/zxui/foundation/reactive/zx_value_conversion.h"

namespace zxui {

PageItem PageItem::From(const Variant& variant) {
  return {variant["id"].AsStr(), variant["data_index"].AsUint32(), variant["position"].AsDouble()};
}

Variant PageItem::ToVariant() const {
  return VariantMap{{"id", id}, {"data_index", data_index}, {"position", position}};
}

PageItemList PageItemList::From(const Variant& variant) {
  return {ZXFromVariant<std::vector<PageItem>>(variant["items"]), variant["position"].AsDouble()};
}

Variant PageItemList::ToVariant() const {
  return VariantMap{{"position", position}, {"items", ZXToVariant(items)}};
}

PageItemIdList PageItemIdList::From(const Variant& variant) {
  return {ZXFromVariant<std::vector<std::string>>(variant)};
}

Variant PageItemIdList::ToVariant() const { return ZXToVariant(ids); }

}  // namespace zxui
