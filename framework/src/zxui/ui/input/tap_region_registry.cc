#include "zxui/ui/input/tap_region_registry.h"

#include <algorithm>

#include "base/log.h"
#include "framework/zxui/foundation/pointer/zx_pointer_event.h"

namespace zxui {

void TapRegionRegistry::RegisterTapRegion(TapRegion* region) {
  KLOG(kTrace) << region;
  if (IsRegistered(region)) {
    KLOG(kError) << "view:" << region << " already register";
    return;
  }
  regions_.push_back(region);
}

void TapRegionRegistry::UnRegisterTapRegion(TapRegion* region) {
  KLOG(kTrace) << region;
  std::erase(regions_, region);
  std::erase(hit_regions_, region);
}

void TapRegionRegistry::RecordHit(TapRegion* region) {
  if (IsRegistered(region)) hit_regions_.push_back(region);
}

void TapRegionRegistry::HandlePointerEvent(PointerEvent& event) {
  std::vector<TapRegion*> inside;
  std::vector<TapRegion*> outside;
  for (TapRegion* region : regions_) (IsInside(*region) ? inside : outside).push_back(region);

  bool consume = false;
  for (TapRegion* region : outside) {
    if (IsStillRegistered(region)) consume |= region->OnTapOutside(event);
  }
  if (consume) event.ConsumeAllChanges();
  for (TapRegion* region : inside) {
    if (IsStillRegistered(region)) region->OnTapInside(event);
  }
}

bool TapRegionRegistry::IsRegistered(const TapRegion* region) const {
  return std::ranges::find(regions_, region) != regions_.end();
}

// An earlier handler of the same press may have closed the region.
bool TapRegionRegistry::IsStillRegistered(const TapRegion* region) const {
  if (IsRegistered(region)) return true;
  KLOG(kTrace) << region << " unregister already";
  return false;
}

bool TapRegionRegistry::IsInside(const TapRegion& region) const {
  const std::string group = region.GroupKey();
  return std::ranges::any_of(hit_regions_, [&](const TapRegion* hit) {
    return hit == &region || (!group.empty() && hit->GroupKey() == group);
  });
}

}  // namespace zxui
