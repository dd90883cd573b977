/*
 * Turns the progress of a page change into an offset, and an offset into the slot of each page.
 * Create picks one of two strategies. OffsetAt gives the offset for a fraction, and PagePosition
 * later gets that offset back, so both must agree on when a jump happens. The specs hold only
 * constants and keep no progress of their own.
 */
#include "zxui/ui/layout/pager/zx_pager_animation_spec.h"

#include <cmath>

#include "framework/zxui/foundation/graphics/geometry/zx_tolerance.h"
#include "framework/zxui/ui/layout/pager/zx_page_item.h"

namespace zxui {
namespace {

constexpr double kLeastVisiblePart = 0.001;
constexpr double kHalfway = 0.5;

// Scrolls through every page on the way.
class ContinuousPageAnimation final : public PagerAnimationSpec {
 public:
  ContinuousPageAnimation(double from, double to) : from_(from), to_(to) {}

  double OffsetAt(double fraction) const override {
    return DiffersNoticeably(fraction, 1) ? from_ + (to_ - from_) * fraction : to_;
  }

  double PagePosition(double offset, uint32_t page) const override {
    return DefaultPagePosition(offset, page);
  }

 private:
  const double from_;
  const double to_;
};

// Shows two pages as neighbours. Halfway, they and the offset jump together to the target's side.
class OnlyStartAndEndPageAnimation final : public PagerAnimationSpec {
 public:
  OnlyStartAndEndPageAnimation(double from, double to)
      : from_(from), to_(to), step_(to > from ? 1 : -1) {}

  double OffsetAt(double fraction) const override {
    if (!DiffersNoticeably(fraction, 1)) return to_;
    // From page 2 to 7, a fraction of 0.25 gives 2.25 and one of 0.75 gives 6 + 0.75 = 6.75.
    return StartSlot(fraction > kHalfway) + step_ * fraction;
  }

  double PagePosition(double offset, uint32_t page) const override {
    // The side of the jump is read back from the offset alone. At 2.25 pages 2 and 7 take slots 2
    // and 3; at 6.75 they take slots 6 and 7.
    const double start_slot = StartSlot(std::abs(to_ - offset) < kHalfway);
    if (page == to_) return start_slot + step_;
    return page == from_ && DiffersNoticeably(offset, to_) ? start_slot : PageItem::kNotShown;
  }

 private:
  double StartSlot(bool after_jump) const { return after_jump ? to_ - step_ : from_; }

  const double from_;
  const double to_;
  const double step_;
};

}  // namespace

double DefaultPagePosition(double offset, uint32_t page) {
  const double current = std::trunc(offset);
  // At 2.4 pages 2 and 3 are shown, at 2.0005 just page 2.
  const bool shown =
      page == current || (page == current + 1 && offset - current >= kLeastVisiblePart);
  return shown ? page : PageItem::kNotShown;
}

std::shared_ptr<PagerAnimationSpec> PagerAnimationSpec::Create(double offset, uint32_t page,
                                                               bool only_start_and_end) {
  const double start_page = std::trunc(offset);
  // Going from 2.7 back to page 2 involves no second page, so it falls through to the continuous
  // scroll.
  if (only_start_and_end && start_page != page) {
    return std::make_shared<OnlyStartAndEndPageAnimation>(start_page, page);
  }
  return std::make_shared<ContinuousPageAnimation>(offset, page);
}

}  // namespace zxui
