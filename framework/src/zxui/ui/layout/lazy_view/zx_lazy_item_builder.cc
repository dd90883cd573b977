#include "framework/zxui/ui/layout/lazy_view/zx_lazy_item_builder.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

#include "base/log.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view.h"

namespace zxui {
namespace {

constexpr ZXDSize kUnspecifiedSize = ZXDSize::Invalid();

// A key that is no number stands for 0; a fraction is cut off.
unsigned IndexOfKey(std::string_view key) {
  const std::string_view digits = key.starts_with('-') ? key.substr(1) : key;
  const bool numeric = digits.find_first_not_of("0123456789.") == std::string_view::npos &&
                       std::ranges::count(digits, '.') <= 1;
  int64_t index = 0;
  if (numeric) std::from_chars(key.data(), key.data() + key.size(), index);
  return static_cast<unsigned>(index);
}

}  // namespace

int LazyItemBuilder::ItemType(unsigned, const Variant&) { return kItemTypeNone; }

ZXDSize LazyItemBuilder::ItemSize(unsigned, const Variant&) { return kUnspecifiedSize; }

std::unique_ptr<LazyItemAnimator> LazyItemBuilder::ItemAnimator(int) { return nullptr; }

unsigned LazyItemBuilder::ExCacheSize() { return 0; }

std::function<void()> LazyItemBuilder::StickyHeader() { return nullptr; }

const ZXDSize& LazyItemBuilder::PresetItemSizeAt(unsigned index) {
  const auto preset = preset_item_sizes_.find(ItemType(index, ItemDataAt(index)));
  return preset == preset_item_sizes_.end() ? kUnspecifiedSize : preset->second;
}

void LazyItemBuilder::SetItemFixedSize(const ZXDSize& size) {
  preset_item_sizes_ = {{kItemTypeNone, size}};
}

const Variant& LazyItemBuilder::ItemDataAt(unsigned index) {
  if (IsAttached()) return Current()->ItemDataAt(index);
  KLOG(kError) << "please attach a host before use this builder.";
  return framework::GetEmptyVariant();
}

void LazyItemBuilder::EnablePositionBinding(bool enabled) {
  position_binding_enabled_ = enabled;
  KLOG(kTrace) << "position binding is " << (enabled ? "enabled" : "disabled");
}

void LazyGridItemBuilder::SetSpanSizes(const std::map<unsigned, int>& spans) {
  if (spans == span_sizes_) return;
  span_sizes_ = spans;
  ++span_sizes_version_;
  RequestUpdate();
}

void LazyGridItemBuilder::SetSpanSizes(ZXValue<Variant> spans) {
  span_sizes_value_ = std::move(spans);
  StartListenSpanSizesChange();
}

void LazyGridItemBuilder::StartListenSpanSizesChange() {
  if (!IsAttached() || !span_sizes_value_) return;
  span_sizes_value_.AsObserver(
      [this](const Variant& value) {
        if (!value.IsMap()) return;
        std::map<unsigned, int> spans;
        for (const auto& [key, span] : value.AsMap())
          spans.emplace(IndexOfKey(key), span.AsInt32());
        SetSpanSizes(spans);
      },
      true);
}

void LazyGridItemBuilder::OnLazyViewAttached(LazyView*) { StartListenSpanSizesChange(); }

void LazyGridItemBuilder::OnLazyViewDetached() { StopListenSpanSizesChange(); }

}  // namespace zxui
