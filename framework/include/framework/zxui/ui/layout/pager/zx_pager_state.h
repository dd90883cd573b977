#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/layout/pager/zx_page_item.h"

namespace zxui {

// The pages of a pager and its offset, counted in pages: at 1.5 it shows half each of pages 1 and
// 2. A state may outlive its pager. GUI thread only.
class PagerState {
 public:
  // Gets every offset that the state wants.
  using OffsetCallback = std::function<void(double)>;
  // Gets the page on which an animation ended.
  using PageCallback = std::function<void(uint32_t)>;

  // A state that keeps the offset itself, starting at 0. A count gives the ids "0", "1" and so on.
  static std::shared_ptr<PagerState> Create(const ZXValue<uint32_t>& page_count,
                                            PageCallback on_page_change = {},
                                            OffsetCallback on_offset_change = {});
  static std::shared_ptr<PagerState> Create(ZXValue<PageItemIdList> page_ids,
                                            PageCallback on_page_change = {},
                                            OffsetCallback on_offset_change = {});
  // A state that follows the caller's offset, and so moves only if `on_offset_change` sets that.
  static std::shared_ptr<PagerState> Create(const ZXValue<uint32_t>& page_count,
                                            ZXValue<double> offset, OffsetCallback on_offset_change,
                                            PageCallback on_page_change = {});
  static std::shared_ptr<PagerState> Create(ZXValue<PageItemIdList> page_ids,
                                            ZXValue<double> offset, OffsetCallback on_offset_change,
                                            PageCallback on_page_change = {});

  virtual ~PagerState() = default;

  // Takes 300 ms, from the offset of the call; asked for while no pager is mounted, it waits for
  // one. With `only_start_and_end` the target slides in as if it were the neighbour, and the pages
  // between are not built.
  virtual void AnimateScrollToPage(uint32_t page, bool only_start_and_end = false) = 0;
  // Neither this nor the animation checks that the page exists.
  virtual void ScrollToPage(uint32_t page) = 0;
  // Scrolls as a drag does, by pixels, and answers how far it got.
  virtual double ScrollBy(double delta) = 0;
  // In pixels; the pager calls it.
  virtual void SetPageWidth(double width) = 0;
  // Without swiping, only the page at the offset rounded up is reachable.
  virtual bool IsPageReachable(uint32_t page) = 0;
  virtual bool IsUserSwipingEnabled() = 0;

  virtual ZXValue<double> CurrentOffset() = 0;
  virtual ZXValue<uint32_t> PageCount() = 0;
  virtual ZXValue<PageItemIdList> PageIds() = 0;
  virtual ZXValue<PageItemList> PageItems() = 0;
};

}  // namespace zxui
