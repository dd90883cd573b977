#pragma once

#include <string>
#include <vector>

namespace zxui {

class PointerEvent;

// A region as its registry sees it. Either notification may free the region.
class TapRegion {
 public:
  virtual std::string GroupKey() const = 0;
  virtual std::string DiagnosticsInfo() const = 0;
  virtual void OnTapInside(PointerEvent& event) = 0;
  // Returns whether the press is to be consumed.
  virtual bool OnTapOutside(PointerEvent& event) = 0;

 protected:
  ~TapRegion() = default;
};

// The regions of one surface, which shares it with them through the environment. It does not own
// them: a region unregisters before it dies.
class TapRegionRegistry {
 public:
  void RegisterTapRegion(TapRegion* region);
  void UnRegisterTapRegion(TapRegion* region);

  // A hit test has reached the surface, and then a region. A region that leaves stays among the
  // hits, by address only, until the next hit test.
  void ClearHits() { hit_regions_.clear(); }
  void RecordHit(TapRegion* region);

  // Tells every region of a press: those outside the latest hit test first.
  void HandlePointerEvent(PointerEvent& event);

 private:
  bool IsRegistered(const TapRegion* region) const;
  bool IsStillRegistered(const TapRegion* region) const;
  static bool IsInside(const TapRegion& region, const std::vector<const TapRegion*>& hits);

  std::vector<TapRegion*> regions_;
  std::vector<TapRegion*> hit_regions_;
};

}  // namespace zxui
