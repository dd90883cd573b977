#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/pointer_list.h"
#include "base/small_vector.h"
#include "framework/zxui/foundation/graphics/geometry/zx_offset.h"
#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/foundation/graphics/geometry/zx_size.h"

namespace zxui {

class LayoutCoordinates;
class Owner;

// Something that is measured and placed, and so supplies the geometry behind a LayoutCoordinates.
// Walks towards the root go from owner to owner, so that they read no coordinates on the way.
class LayoutCoordinatesOwner {
 public:
  LayoutCoordinatesOwner(const LayoutCoordinatesOwner&) = delete;
  LayoutCoordinatesOwner& operator=(const LayoutCoordinatesOwner&) = delete;
  virtual ~LayoutCoordinatesOwner();

  // The same object for the life of the owner, made when it is first asked for.
  const std::shared_ptr<LayoutCoordinates>& coordinates() const {
    if (!coordinates_) [[unlikely]]
      CreateCoordinates();
    return coordinates_;
  }
  // The owner of the tree; null while not attached to a view root.
  virtual Owner* GetOwner() const = 0;
  virtual ZXPSize GetSize() const = 0;
  // The owner whose coordinates the position is relative to; null at the root.
  const LayoutCoordinatesOwner* parent_owner() const { return parent_owner_; }
  LayoutCoordinates* GetParentCoordinates() const {
    return parent_owner_ ? parent_owner_->coordinates().get() : nullptr;
  }
  Offset LocalToParent(Offset local) const { return local + position_; }
  Offset ParentToLocal(Offset in_parent) const { return in_parent - position_; }
  // As LayoutCoordinates::LocalToAncestor() of these coordinates, without making or reading them.
  Offset LocalToAncestor(const LayoutCoordinates* ancestor, Offset local) const;
  // As LayoutCoordinates::AncestorToLocal() of these coordinates, without making or reading them.
  Offset AncestorToLocal(const LayoutCoordinates* ancestor, Offset in_ancestor) const;

 protected:
  explicit LayoutCoordinatesOwner(const LayoutCoordinatesOwner* parent_owner = nullptr);

  // Relative to the parent coordinates.
  Offset position() const { return position_; }
  void SetPosition(double x, double y) {
    const Offset position{x, y};
    if (position == position_) return;
    position_ = position;
    followers_told_ = false;
  }
  void SetParentOwner(const LayoutCoordinatesOwner* parent) { parent_owner_ = parent; }

  // Tell the listeners of the coordinates. Coordinates that nobody hears, or that nobody has asked
  // for, are not visited, so that a pass does not touch them; the test is made in line, as most
  // measures and placements end with it.
  void OnMeasured(ZXPSize size) const {
    if (measures_heard_) DispatchMeasured(size);
  }
  void OnPlaced() const {
    if (placements_heard_ && (placements_listened_ || !followers_told_)) DispatchPlaced();
  }
  // The coordinates, if made, go on without an owner.
  void DisownCoordinates() const;

 private:
  friend class LayoutCoordinates;

  void CreateCoordinates() const;
  Offset FromAncestorOwner(const LayoutCoordinatesOwner* stop, Offset in_ancestor) const;
  // Only coordinates that were made can have listeners.
  void DispatchMeasured(ZXPSize size) const;
  void DispatchPlaced() const;

  // Most owners' coordinates are never asked for: those of a layout modifier inside a view.
  mutable std::shared_ptr<LayoutCoordinates> coordinates_;
  Offset position_;
  const LayoutCoordinatesOwner* parent_owner_;
  // Kept up to date by the coordinates: whether they have listeners that hear measures, whether
  // they have listeners or followers at all, and whether they have listeners.
  bool measures_heard_ = false;
  bool placements_heard_ = false;
  bool placements_listened_ = false;
  // Whether the followers have been told of the present position, so that a placement which keeps
  // it, and which no listener hears, need not visit the coordinates.
  bool followers_told_ = false;
};

// Says where a placed thing is and converts points between its own space and those of its
// ancestors, the root, the window and the screen. All values are pixels. May be kept beyond the
// life of its owner: the size is then zero and conversions change nothing.
class LayoutCoordinates final : public std::enable_shared_from_this<LayoutCoordinates> {
 public:
  // Hears of every measure and placement of the coordinates' owner.
  class LayoutListener {
   public:
    virtual void OnPlaced(const std::shared_ptr<LayoutCoordinates>& /*coordinates*/) {}
    virtual void OnMeasured(ZXPSize /*size*/) {}
    // False for a listener whose `OnMeasured` does nothing, so that a measure that no listener
    // hears is not dispatched. Asked when the listener is added and when it is removed, which
    // must get the same answer.
    virtual bool HearsMeasures() const { return true; }
    // False for a listener of the toolkit's own that, told of a placement, runs nothing that could
    // free the coordinates or their owner. Must always give the same answer.
    virtual bool RunsClientCode() const { return true; }

   protected:
    ~LayoutListener() = default;
  };

  // New coordinates without owner or listeners. They must be held by a shared pointer.
  static std::shared_ptr<LayoutCoordinates> Create();

  ZXPSize Size() const;
  Offset PositionInParent() const;
  Rect BoundsInParent() const;
  Offset PositionInRoot() const;
  Rect BoundsInRoot() const;
  Offset PositionInWindow() const;
  Offset PositionOnScreen() const;
  Rect BoundsOnScreen() const;

  // These four leave the point unchanged unless IsAttached().
  Offset ScreenToLocal(Offset on_screen) const;
  Offset LocalToScreen(Offset local) const;
  Offset WindowToLocal(Offset in_window) const;
  Offset LocalToWindow(Offset local) const;

  Offset LocalToRoot(Offset local) const;
  // When `ancestor` is null or not an ancestor, these two convert from and to the root.
  Offset AncestorToLocal(const LayoutCoordinates* ancestor, Offset in_ancestor) const;
  Offset LocalToAncestor(const LayoutCoordinates* ancestor, Offset local) const;

  // Empty at the root.
  std::shared_ptr<LayoutCoordinates> ParentCoordinates() const;
  // The same without taking a reference, for a walk that runs no client code on its way.
  LayoutCoordinates* parent_coordinates() const {
    return owner_ ? owner_->GetParentCoordinates() : nullptr;
  }
  Offset LocalToParent(Offset local) const;
  Offset ParentToLocal(Offset in_parent) const;

  // Whether the owner is part of a tree that is attached to a view root.
  bool IsAttached() const;

  // Listeners are not owned and are told in the order in which they were added.
  void AddLayoutListener(LayoutListener* listener);
  void RemoveLayoutListener(LayoutListener* listener);
  // For what only depends on the position, of which a container has one for each child: a follower
  // is told of the next placement, and after that only of those that change the position.
  void AddFollower(LayoutListener* follower);
  void RemoveFollower(LayoutListener* follower);

  // The owner hears whether anybody listens; it must not be replaced while it lives.
  void SetOwner(LayoutCoordinatesOwner* owner);
  // The owner is going, and its listeners with it; the coordinates forget them all.
  void ClearOwner();
  void DispatchMeasured(ZXPSize size);
  void DispatchPlaced();

 private:
  friend class LayoutCoordinatesOwner;

  struct Followers {
    base::PointerList<LayoutListener> list;
    std::optional<Offset> known_position;  // Empty if one of them has not been told any.
  };

  const LayoutCoordinates* parent() const;
  Owner* tree_owner() const;
  // A reference that keeps these coordinates alive while their listeners run.
  std::shared_ptr<LayoutCoordinates> KeepAlive();
  template <typename Notify>
  void Dispatch(const std::shared_ptr<LayoutCoordinates>& self, Notify notify);
  // Tells the owner whether anybody listens.
  void UpdateOwnersHearing() const;
  // Tells the listeners, and the followers if the position has changed, that the owner was placed.
  void TellPlaced(const std::shared_ptr<LayoutCoordinates>& self);

  LayoutCoordinatesOwner* owner_ = nullptr;
  base::SmallVector<LayoutListener*, 1> listeners_;  // Null for one removed during a dispatch.
  std::unique_ptr<Followers> followers_;
  uint16_t dispatch_depth_ = 0;
  bool vacated_ : 1 = false;           // A listener has left during a dispatch, and left a null.
  bool client_listeners_ : 1 = false;  // Whether one of `listeners_` may run client code.
  bool client_followers_ : 1 = false;  // Whether a follower, present or past, may run client code.
  int measure_listeners_ = 0;          // Those of `listeners_` that hear measures.
};

}  // namespace zxui
