#include "framework/zxui/foundation/modifier/zx_window_insets.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/log.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/view/zx_view.h"
#include "framework/zxui/foundation/view/zx_view_tree_owner.h"

namespace zxui {
namespace {

constexpr char kInsetsKey[] = "insets";
constexpr char kVisibleKey[] = "visible_insets";

bool IsDecimalNumber(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  return text.find_first_not_of("0123456789.") == std::string_view::npos &&
         std::ranges::count(text, '.') <= 1;
}

// A malformed key becomes type 0, which no mask selects.
WindowInsets::InsetsType ParseType(const std::string& key) {
  constexpr int kDecimal = 10;
  const auto number = IsDecimalNumber(key) ? std::strtoul(key.c_str(), nullptr, kDecimal) : 0;
  return static_cast<WindowInsets::InsetsType>(static_cast<uint32_t>(number));
}

template <typename Visit>
void ForEachType(uint32_t mask, Visit visit) {
  for (uint32_t bit = 1; bit <= WindowInsets::Type::SafeContent(); bit <<= 1) {
    if (mask & bit) visit(static_cast<WindowInsets::InsetsType>(bit));
  }
}

}  // namespace

Insets Insets::From(const Variant& variant) {
  return {variant.GetDouble("left"), variant.GetDouble("top"), variant.GetDouble("right"),
          variant.GetDouble("bottom")};
}

Variant Insets::ToVariant() const {
  return VariantMap{{"left", left}, {"top", top}, {"right", right}, {"bottom", bottom}};
}

Insets Insets::FromPadding(const ZXPadding& padding) {
  return {padding.start.value, padding.top.value, padding.end.value, padding.bottom.value};
}

ZXPadding Insets::ToPadding() const { return {left, top, right, bottom}; }

Insets Insets::Exclude(const Insets& other) const {
  return {std::max(0.0, left - other.left), std::max(0.0, top - other.top),
          std::max(0.0, right - other.right), std::max(0.0, bottom - other.bottom)};
}

Insets Insets::Union(const Insets& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

WindowInsets WindowInsets::None() { return {}; }

WindowInsets WindowInsets::From(const Variant& variant) {
  WindowInsets result;
  for (const auto& [key, value] : variant.Get(kInsetsKey).AsMap()) {
    result.insets_[ParseType(key)] = Insets::From(value);
  }
  for (const Variant& type : variant.Get(kVisibleKey).AsArray()) {
    result.visible_.insert(type.AsEnum<InsetsType>());
  }
  return result;
}

Variant WindowInsets::ToVariant() const {
  VariantMap insets;
  for (const auto& [type, value] : insets_) insets[std::to_string(type)] = value.ToVariant();
  return VariantMap{{kInsetsKey, std::move(insets)},
                    {kVisibleKey, VariantArray(visible_.begin(), visible_.end())}};
}

Insets WindowInsets::GetInsetsInternal(InsetsType type) const {
  const auto found = insets_.find(type);
  return found == insets_.end() ? Insets::None() : found->second;
}

Insets WindowInsets::GetInsets(uint32_t mask) const {
  Insets result;
  ForEachType(mask, [&](InsetsType type) { result = result.Union(GetInsetsInternal(type)); });
  return result;
}

bool WindowInsets::IsVisible(uint32_t mask) const {
  bool visible = true;
  ForEachType(mask, [&](InsetsType type) { visible = visible && visible_.contains(type); });
  return visible;
}

}  // namespace zxui

ZXValue<zxui::WindowInsets> ZXGetRootWindowInsets(zxui::View* view) {
  if (!view) view = zxui::Scope<zxui::View>::Current();
  if (const auto owner = view ? view->EnvironmentGet<zxui::ViewTreeOwner>() : nullptr) {
    return owner->GetWindowInsets();
  }
  KLOG(kError) << "!ZXGetConsumedWindowInsets() must be called in view scope";
  return zxui::WindowInsets::None();
}
