#include "framework/zxui/ui/layout/lazy_view/zx_lazy_scroll_position.h"

#include "framework/zxui/foundation/graphics/geometry/zx_tolerance.h"

namespace zxui {
namespace {

constexpr char kStartPosKey[] = "start_pos";
constexpr char kEndPosKey[] = "end_pos";
constexpr char kStartOffsetKey[] = "start_offset";
constexpr char kEndItemExceedKey[] = "end_item_exceed";

}  // namespace

LazyViewAnchorInfo LazyViewAnchorInfo::From(const Variant& variant) {
  return {.index = variant.GetInt32(kStartPosKey),
          .last_index = variant.GetInt32(kEndPosKey, -1),
          .offset = variant.GetDouble(kStartOffsetKey),
          .last_offset = variant.GetDouble(kEndItemExceedKey)};
}

Variant LazyViewAnchorInfo::ToVariant() const {
  return VariantMap{{kStartPosKey, index},
                    {kEndPosKey, last_index},
                    {kStartOffsetKey, offset},
                    {kEndItemExceedKey, last_offset}};
}

bool LazyViewAnchorInfo::IsEqual(const LazyViewAnchorInfo& other) const {
  return index == other.index && last_index == other.last_index &&
         first_complete_index == other.first_complete_index &&
         last_complete_index == other.last_complete_index &&
         !DiffersNoticeably(offset, other.offset) &&
         !DiffersNoticeably(last_offset, other.last_offset);
}

bool LazyViewScrollRange::IsEqual(const LazyViewScrollRange& other) const {
  return start_index == other.start_index && end_index == other.end_index &&
         !DiffersNoticeably(start_offset, other.start_offset) &&
         !DiffersNoticeably(end_offset, other.end_offset);
}

bool LazyViewScrollRange::StartsAt(const LazyViewAnchorInfo& anchor) const {
  return anchor.index == start_index && !DiffersNoticeably(anchor.offset, start_offset);
}

bool LazyViewScrollRange::EndsAt(const LazyViewAnchorInfo& anchor) const {
  return anchor.index == end_index && !DiffersNoticeably(anchor.offset, end_offset);
}

}  // namespace zxui
