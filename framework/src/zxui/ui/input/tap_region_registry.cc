#include "zxui/ui/input/tap_region_registry.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/pointer/zx_pointer_event.h"

namespace zxui {

void TapRegionRegistry::RegisterTapRegion(TapRegion* region) {
  KLOG(kTrace) << region;
  if (!region) {
    KLOG(kError) << "view: is null ptr";
    return;
  }
  if (IsRegistered(region)) {
    KLOG(kError) << "view:" << region << " already register";
    return;
  }
  regions_.push_back(region);
}

void TapRegionRegistry::UnRegisterTapRegion(TapRegion* region) {
  KLOG(kTrace) << region;
  std::erase(regions_, region);
}

void TapRegionRegistry::RecordHit(TapRegion* region) {
  if (IsRegistered(region)) hit_regions_.push_back(region);
}

void TapRegionRegistry::HandlePointerEvent(PointerEvent& event) {
  // Only registered regions are asked for their group: a hit may have left since.
  std::vector<const TapRegion*> hits;
  for (const TapRegion* hit : hit_regions_) {
    if (IsRegistered(hit)) {
      hits.push_back(hit);
    } else {
      KLOG(kError) << "hit view was not registered:" << hit;
    }
  }
  std::vector<TapRegion*> inside;
  std::vector<TapRegion*> outside;
  for (TapRegion* region : regions_) (IsInside(*region, hits) ? inside : outside).push_back(region);

  bool consume = false;
  for (TapRegion* region : outside) {
    if (!IsStillRegistered(region)) continue;
    // The handler may free its region.
    const bool traced = !consume && base::log::IsOn(base::log::Level::kTrace);
    const std::string diagnostics = traced ? region->DiagnosticsInfo() : std::string();
    if (region->OnTapOutside(event) && !std::exchange(consume, true)) {
      KLOG(kTrace) << diagnostics << " will consume outside tap events";
    }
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

// On purpose a region is told once a press, however many members of its group were hit.
bool TapRegionRegistry::IsInside(const TapRegion& region,
                                 const std::vector<const TapRegion*>& hits) {
  const std::string group = region.GroupKey();
  return std::ranges::any_of(hits, [&](const TapRegion* hit) {
    return hit == &region || (!group.empty() && hit->GroupKey() == group);
  });
}

}  // namespace zxui
