#pragma once

#include <string>

#include "framework/zxui/ui/layout/lazy_view/zx_lazy_layout_manager.h"

namespace zxui {

// Lays the items of a lazy view out one after the other, as a column or as a row.
class LazyLinearLayoutManager : public LazyLayoutManager {
 public:
  explicit LazyLinearLayoutManager(bool vertical);

  std::string name() const override { return "LazyLinearLayoutManager"; }

 protected:
  bool Fill(LazyRecycler* recycler, LazyScrollController* controller) override;
};

}  // namespace zxui
