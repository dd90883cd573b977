// The render layers follow coordinates, so the class is declared with them; it is defined here,
// above them, because it asks the tree's owner where the window is.

#include "framework/zxui/foundation/graphics/render/zx_layout_coordinates.h"

#include <algorithm>
#include <utility>

#include "base/slab_pool.h"
#include "framework/zxui/foundation/view/zx_owner.h"

namespace zxui {

LayoutCoordinatesOwner::LayoutCoordinatesOwner(const LayoutCoordinatesOwner* parent_owner)
    : parent_owner_(parent_owner) {}

LayoutCoordinatesOwner::~LayoutCoordinatesOwner() { DisownCoordinates(); }

void LayoutCoordinatesOwner::CreateCoordinates() const {
  coordinates_ = LayoutCoordinates::Create();
  // Only the coordinates write what the owner hears.
  coordinates_->SetOwner(const_cast<LayoutCoordinatesOwner*>(this));
}

void LayoutCoordinatesOwner::DisownCoordinates() const {
  if (coordinates_) coordinates_->ClearOwner();
}

void LayoutCoordinatesOwner::DispatchMeasured(ZXPSize size) const {
  coordinates_->DispatchMeasured(size);
}

void LayoutCoordinatesOwner::DispatchPlaced() const { coordinates_->DispatchPlaced(); }

std::shared_ptr<LayoutCoordinates> LayoutCoordinates::Create() {
  return std::allocate_shared<LayoutCoordinates>(base::PoolAllocator<LayoutCoordinates>());
}

void LayoutCoordinates::SetOwner(LayoutCoordinatesOwner* owner) {
  owner_ = owner;
  UpdateOwnersHearing();
}

// The coordinates may outlive the owner in a render layer that detaches from them later, and must
// not ask the listeners that went with the owner anything then. Nothing dispatches without an
// owner.
void LayoutCoordinates::ClearOwner() {
  owner_ = nullptr;
  if (dispatch_depth_ > 0) {
    std::ranges::fill(listeners_, nullptr);
    vacated_ = true;
  } else {
    listeners_.erase(listeners_.begin(), listeners_.end());
  }
  measure_listeners_ = 0;
  client_listeners_ = false;
}

void LayoutCoordinates::UpdateOwnersHearing() const {
  if (!owner_) return;
  owner_->measures_heard_ = measure_listeners_ > 0;
  owner_->placements_heard_ = !listeners_.empty() || (followers_ && followers_->list.size() > 0);
  owner_->placements_listened_ = !listeners_.empty();
  if (!followers_ || !followers_->known_position) owner_->followers_told_ = false;
}

const LayoutCoordinates* LayoutCoordinates::parent() const {
  return owner_ ? owner_->GetParentCoordinates() : nullptr;
}

Owner* LayoutCoordinates::tree_owner() const { return owner_ ? owner_->GetOwner() : nullptr; }

bool LayoutCoordinates::IsAttached() const { return tree_owner() != nullptr; }

std::shared_ptr<LayoutCoordinates> LayoutCoordinates::ParentCoordinates() const {
  LayoutCoordinates* parent = owner_ ? owner_->GetParentCoordinates() : nullptr;
  return parent ? parent->shared_from_this() : nullptr;
}

ZXPSize LayoutCoordinates::Size() const { return owner_ ? owner_->GetSize() : ZXPSize::Zero(); }

Offset LayoutCoordinates::PositionInParent() const { return LocalToParent(Offset::Zero()); }

Offset LayoutCoordinates::PositionInRoot() const { return LocalToRoot(Offset::Zero()); }

Offset LayoutCoordinates::PositionInWindow() const { return LocalToWindow(Offset::Zero()); }

Offset LayoutCoordinates::PositionOnScreen() const { return LocalToScreen(Offset::Zero()); }

Rect LayoutCoordinates::BoundsInParent() const {
  return Rect::FromOffsetAndSize(PositionInParent(), Size());
}

Rect LayoutCoordinates::BoundsInRoot() const {
  return Rect::FromOffsetAndSize(PositionInRoot(), Size());
}

Rect LayoutCoordinates::BoundsOnScreen() const {
  return Rect::FromOffsetAndSize(PositionOnScreen(), Size());
}

Offset LayoutCoordinates::ScreenToLocal(Offset on_screen) const {
  const Owner* owner = tree_owner();
  return owner ? owner->ScreenPositionToLocal(on_screen) - PositionInRoot() : on_screen;
}

Offset LayoutCoordinates::LocalToScreen(Offset local) const {
  const Owner* owner = tree_owner();
  return owner ? owner->LocalPositionToScreen(LocalToRoot(local)) : local;
}

Offset LayoutCoordinates::WindowToLocal(Offset in_window) const {
  const Owner* owner = tree_owner();
  return owner ? owner->WindowPositionToLocal(in_window) - PositionInRoot() : in_window;
}

Offset LayoutCoordinates::LocalToWindow(Offset local) const {
  const Owner* owner = tree_owner();
  return owner ? owner->LocalPositionToWindow(LocalToRoot(local)) : local;
}

Offset LayoutCoordinates::LocalToRoot(Offset local) const {
  return LocalToAncestor(nullptr, local);
}

Offset LayoutCoordinates::LocalToAncestor(const LayoutCoordinates* ancestor, Offset local) const {
  if (ancestor == this || !owner_) return local;
  return owner_->LocalToAncestor(ancestor, local);
}

Offset LayoutCoordinatesOwner::LocalToAncestor(const LayoutCoordinates* ancestor,
                                               Offset local) const {
  // The ancestor is known by its owner, which is the only one that holds it, so that the walk
  // reads nothing of the level at which it stops. Coordinates without an owner are no level.
  const LayoutCoordinatesOwner* const stop = ancestor ? ancestor->owner_ : nullptr;
  for (const LayoutCoordinatesOwner* level = this; level; level = level->parent_owner_) {
    if (level == stop) break;
    local = level->LocalToParent(local);
  }
  return local;
}

Offset LayoutCoordinatesOwner::AncestorToLocal(const LayoutCoordinates* ancestor,
                                               Offset in_ancestor) const {
  return FromAncestorOwner(ancestor ? ancestor->owner_ : nullptr, in_ancestor);
}

// Undoes the levels from the ancestor down: the order of the subtractions decides the last bit.
Offset LayoutCoordinatesOwner::FromAncestorOwner(const LayoutCoordinatesOwner* stop,
                                                 Offset in_ancestor) const {
  if (this == stop) return in_ancestor;
  return ParentToLocal(parent_owner_ ? parent_owner_->FromAncestorOwner(stop, in_ancestor)
                                     : in_ancestor);
}

Offset LayoutCoordinates::AncestorToLocal(const LayoutCoordinates* ancestor,
                                          Offset in_ancestor) const {
  if (this == ancestor || !owner_) return in_ancestor;
  return owner_->AncestorToLocal(ancestor, in_ancestor);
}

Offset LayoutCoordinates::LocalToParent(Offset local) const {
  return owner_ ? owner_->LocalToParent(local) : local;
}

Offset LayoutCoordinates::ParentToLocal(Offset in_parent) const {
  return owner_ ? owner_->ParentToLocal(in_parent) : in_parent;
}

void LayoutCoordinates::AddLayoutListener(LayoutListener* listener) {
  if (!listener) return;
  listeners_.push_back(listener);
  if (listener->HearsMeasures()) ++measure_listeners_;
  if (listener->RunsClientCode()) client_listeners_ = true;
  UpdateOwnersHearing();
}

void LayoutCoordinates::RemoveLayoutListener(LayoutListener* listener) {
  const auto found = std::ranges::find(listeners_, listener);
  if (found == listeners_.end()) return;
  if (listener->HearsMeasures()) --measure_listeners_;
  if (dispatch_depth_ > 0) {
    *found = nullptr;
    vacated_ = true;
  } else {
    listeners_.erase(found, found + 1);
  }
  client_listeners_ = std::ranges::any_of(
      listeners_, [](const LayoutListener* left) { return left && left->RunsClientCode(); });
  UpdateOwnersHearing();
}

void LayoutCoordinates::AddFollower(LayoutListener* follower) {
  if (!follower) return;
  if (!followers_) followers_ = std::make_unique<Followers>();
  if (follower->RunsClientCode()) client_followers_ = true;
  followers_->list.Insert(follower);
  followers_->known_position.reset();
  UpdateOwnersHearing();
}

void LayoutCoordinates::RemoveFollower(LayoutListener* follower) {
  if (!followers_) return;
  followers_->list.Remove(follower);
  UpdateOwnersHearing();
}

std::shared_ptr<LayoutCoordinates> LayoutCoordinates::KeepAlive() {
  // The owner's reference is this object's own, and is cheaper to copy than to lock a weak one.
  return owner_ ? owner_->coordinates_ : shared_from_this();
}

template <typename Notify>
void LayoutCoordinates::Dispatch(const std::shared_ptr<LayoutCoordinates>& self, Notify notify) {
  // Should a listener destroy the owner, the other listeners may have gone with it.
  const LayoutCoordinatesOwner* const owner = owner_;
  ++dispatch_depth_;
  for (size_t i = 0, count = listeners_.size(); i < count && owner_ == owner; ++i) {
    if (LayoutListener* listener = listeners_[i]) notify(*listener, self);
  }
  if (--dispatch_depth_ > 0 || !vacated_) return;
  vacated_ = false;
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), nullptr), listeners_.end());
  UpdateOwnersHearing();
}

void LayoutCoordinates::DispatchMeasured(ZXPSize size) {
  if (measure_listeners_ == 0) return;
  Dispatch(KeepAlive(),
           [size](LayoutListener& listener, const auto&) { listener.OnMeasured(size); });
}

void LayoutCoordinates::DispatchPlaced() {
  if (listeners_.empty() && !followers_) return;
  // Listeners and followers of the toolkit's own leave the owner, and its reference to these
  // coordinates, alone: no reference needs to be taken while they are told.
  if (owner_ && !client_listeners_ && (!followers_ || !client_followers_)) {
    TellPlaced(owner_->coordinates_);
    return;
  }
  // A listener may destroy the owner, and with it these coordinates.
  TellPlaced(KeepAlive());
}

void LayoutCoordinates::TellPlaced(const std::shared_ptr<LayoutCoordinates>& self) {
  if (!listeners_.empty()) {
    Dispatch(self, [](LayoutListener& listener, const auto& placed) { listener.OnPlaced(placed); });
  }
  if (!followers_ || !owner_) return;

  const Offset position = PositionInParent();
  owner_->followers_told_ = true;
  if (std::exchange(followers_->known_position, position) == position) return;
  for (size_t i = 0; i < followers_->list.size(); ++i) followers_->list[i]->OnPlaced(self);
}

}  // namespace zxui
