#pragma once

#include <cstdint>
#include <memory>

namespace zxui {

// The slot of a page that lies at its own index: it is shown under the offset or just after it.
double DefaultPagePosition(double offset, uint32_t page);

// The geometry of an animation from one page to another.
class PagerAnimationSpec {
 public:
  static std::shared_ptr<PagerAnimationSpec> Create(double offset, uint32_t page,
                                                    bool only_start_and_end);

  virtual ~PagerAnimationSpec() = default;

  // `fraction` runs from 0 to 1.
  virtual double OffsetAt(double fraction) const = 0;
  // The page's slot, or `PageItem::kNotShown`.
  virtual double PagePosition(double offset, uint32_t page) const = 0;
};

}  // namespace zxui
