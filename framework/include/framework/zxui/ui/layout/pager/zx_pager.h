#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/zxui/foundation/view/zx_natural_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "framework/zxui/ui/layout/pager/zx_pager_state.h"

namespace zxui {

// The modifier of `ZXHorizontalPager`.
class HorizontalPagerModifier : public ModifierT<HorizontalPagerModifier> {
 public:
  KELMAR_MODIFIER_HOST(HorizontalPagerModifier);

  // Lets the user drag the pages; off by default.
  HorizontalPagerModifier UserSwipingEnabled(const ZXValue<bool>& enabled) &&;
};

// Lays pages side by side, each as large as itself, and takes all the room allowed. A page is built
// when it first comes into view, and kept until its id leaves the list or its content is gone.
class HorizontalPager : public ContentableNaturalView {
 public:
  // Builds the page of that index.
  using PageContent = std::function<void(uint32_t)>;

  HorizontalPager(std::shared_ptr<PagerState> state, PageContent content, Modifier modifier,
                  ZXEnvironmentObject environment);

 protected:
  void OnCreate() override;
  void OnMount() override;
  void OnUnmount() override;
  MeasureResult PerformMeasure(Measurables* children, const Constraints& constraints) override;
  double PerformMeasureNegotiation(Measurables* children, NegotiationMode mode,
                                   double size) override;

 private:
  struct PageRecord {
    std::string id;
    base::WeakRef<View> view;  // Null until it is built.
  };

  PageItemList GetPageItems() const;
  void ReconcilePages(const std::vector<PageItem>& items);
  void BuildInitialPage();
  void BuildPage(uint32_t index);
  // Builds and shows the pages in view, and hides the others.
  void BuildPages(const PageItemList& list);

  const std::shared_ptr<PagerState> state_;
  const PageContent page_content_;
  // One for each item. The children are in the same order.
  std::vector<PageRecord> pages_;
};

}  // namespace zxui

// Makes a pager for a state from `PagerState::Create`.
zxui::View& ZXHorizontalPager(const std::shared_ptr<zxui::PagerState>& state,
                              zxui::HorizontalPagerModifier modifier,
                              zxui::HorizontalPager::PageContent content,
                              ZXEnvironmentObject&& environment = {});
zxui::View& ZXHorizontalPager(const std::shared_ptr<zxui::PagerState>& state,
                              zxui::HorizontalPager::PageContent content,
                              ZXEnvironmentObject&& environment = {});

// Makes a pager that shows the caller's `offset`, and asks for another through `on_offset_change`.
zxui::View& ZXHorizontalPager(const ZXValue<uint32_t>& page_count, ZXValue<double> offset,
                              zxui::HorizontalPagerModifier modifier,
                              zxui::HorizontalPager::PageContent content,
                              zxui::PagerState::OffsetCallback on_offset_change,
                              ZXEnvironmentObject&& environment = {});
zxui::View& ZXHorizontalPager(const ZXValue<uint32_t>& page_count, ZXValue<double> offset,
                              zxui::HorizontalPager::PageContent content,
                              zxui::PagerState::OffsetCallback on_offset_change,
                              ZXEnvironmentObject&& environment = {});
