#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/zxui/foundation/scroll/zx_fling_behaviour.h"
#include "framework/zxui/foundation/scroll/zx_nested_scroll_connection.h"
#include "framework/zxui/foundation/scroll/zx_scroll_callbacks.h"

namespace zxui {

// Scrolls one area: decides whether a gesture belongs to its axis, and runs its flings. It must be
// owned by a shared pointer, and does nothing before `Init`. GUI thread only.
class ScrollController : public NestedScrollConnection,
                         public std::enable_shared_from_this<ScrollController> {
 public:
  // `owner_getter` gives the owner of the area's tree, or null. A null `fling_behaviour` stands for
  // the default one.
  void Init(std::function<Owner*()> owner_getter, ScrollOrientation orientation,
            ScrollCallbacks callbacks, std::unique_ptr<FlingBehaviour> fling_behaviour = nullptr);

  // One step; returns the distance scrolled. Except for the wheel's, steps are refused until those
  // since the last press, with their `consumed_before`, pass the touch slop along the axis.
  double Scroll(double dx, double dy, ScrollByType type, bool* accepted = nullptr,
                const Offset* consumed_before = nullptr);
  // `on_end` gets the velocity that was left, unless the fling is stopped.
  void Fling(double velocity, std::function<void(double)> on_end);

  void OnHoverEnter();
  void OnHoverExit();

  // In pixels.
  static double GetTouchSlop(Density* density);

  // NestedScrollConnection: the area takes what the areas inside it leave.
  Offset OnPreScroll(const PreScrollEvent& event) override;
  Offset OnPostScroll(const PostScrollEvent& event) override;
  void OnPreFling(const PreFlingEvent& event, FlingCompletion on_complete) override;
  void OnPostFling(const PostFlingEvent& event, FlingCompletion on_complete) override;
  bool StopFling() override;

 private:
  friend class ScrollDispatcher;

  // Returns whether the press caught a fling.
  bool BeginGesture(Offset position);
  bool PassesDirectionLock(const Offset& movement, Density* density);
  Owner* GetOwner() const;

  ScrollOrientation orientation_ = ScrollOrientation::kVertical;
  // The axis of the gesture, once that is decided; until then, how far it has gone.
  std::optional<ScrollOrientation> drag_lock_;
  Offset drag_total_;
  ScrollCallbacks callbacks_;
  std::unique_ptr<FlingBehaviour> fling_behaviour_;
  std::function<Owner*()> owner_getter_;
};

}  // namespace zxui
