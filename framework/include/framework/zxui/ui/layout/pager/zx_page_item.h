#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/variant.h"

namespace zxui {

// One page of a pager, and where it lies.
struct PageItem {
  static constexpr double kNotShown = -1;

  bool IsShown() const { return position >= 0; }

  static PageItem From(const Variant& variant);
  Variant ToVariant() const;

  std::string id;
  uint32_t data_index = 0;      // Its index among the ids.
  double position = kNotShown;  // In pages from the start of the first.
};

// All pages, in the order of their ids.
struct PageItemList {
  static PageItemList From(const Variant& variant);
  Variant ToVariant() const;

  std::vector<PageItem> items;
  double position = 0;  // The scroll offset, in pages.
};

// The ids of the pages, in order. A built page stays with its id when the list changes.
struct PageItemIdList {
  static PageItemIdList From(const Variant& variant);
  Variant ToVariant() const;

  std::vector<std::string> ids;
};

}  // namespace zxui
