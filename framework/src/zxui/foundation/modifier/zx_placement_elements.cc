/*
 * Passes layout results on to callbacks: the measured size, the bounds in the root, the layout
 * coordinates or the bounds on screen. The elements that follow position keep the coordinates from
 * OnPlaced, so that a later move of an ancestor or of the root can be reported without a new
 * placement. As a callback may free its element, state is stored first and Notify is the last
 * step.
 */
#include "framework/zxui/foundation/modifier/zx_placement_elements.h"

#include <utility>

namespace zxui {
namespace {

// Null for an empty callback.
template <typename Callback>
std::shared_ptr<Callback> Share(Callback callback) {
  return callback ? std::make_shared<Callback>(std::move(callback)) : nullptr;
}

// Takes both by value: the callback may free the element that they came from.
template <typename Callback, typename Value>
void Notify(std::shared_ptr<Callback> callback, Value value) {
  if (callback) (*callback)(value);
}

}  // namespace

OnSizeChangedModifierElement::OnSizeChangedModifierElement(std::function<void(ZXPSize)> callback,
                                                           bool only_on_change)
    : ModifierElement(kPlainElement, kLayoutAware, "on_size_changed"),
      callback_(Share(std::move(callback))),
      only_on_change_(only_on_change) {}

void OnSizeChangedModifierElement::OnMeasured(ZXPSize size) {
  // The first measurement is always reported, as there is no last size yet. With only_on_change_,
  // sizes 100x50, 100x50 and 100x60 make two calls; without it, three.
  if (only_on_change_ && last_size_ && last_size_->Equals(size)) return;
  last_size_ = size;
  Notify(callback_, size);
}

OnPlacedModifierElement::OnPlacedModifierElement(std::function<void(const Rect&)> callback,
                                                 ZXValue<bool> aware)
    : ModifierElement(kPlainElement, kLayoutAware | kPositionInRootAware, "on_placed"),
      callback_(Share(std::move(callback))),
      aware_(std::move(aware)) {
  aware_.AsObserver(
      [this](const Variant& is_aware) {
        // Turning aware checks the position at once, which reports a move not yet told.
        if (is_aware.AsBoolean()) OnPositionInRootChanged();
      },
      false);
}

// Each placement is reported, even with unchanged bounds; only OnPositionInRootChanged compares
// them with the last ones.
void OnPlacedModifierElement::OnPlaced(const std::shared_ptr<LayoutCoordinates>& coordinates) {
  coordinates_ = coordinates;
  Report(coordinates_->BoundsInRoot());
}

void OnPlacedModifierElement::OnPositionInRootChanged() {
  if (!coordinates_ || !coordinates_->IsAttached()) return;
  if (const Rect bounds = coordinates_->BoundsInRoot(); bounds != last_rect_) Report(bounds);
}

void OnPlacedModifierElement::Report(const Rect& bounds) {
  last_rect_ = bounds;
  Notify(callback_, bounds);
}

OnSelfPlacedModifierElement::OnSelfPlacedModifierElement(Callback callback)
    : ModifierElement(kPlainElement, kLayoutAware, "on_self_placed"),
      callback_(Share(std::move(callback))) {}

void OnSelfPlacedModifierElement::OnPlaced(const std::shared_ptr<LayoutCoordinates>& coordinates) {
  Notify(callback_, coordinates);
}

OnPlacedAbsolutelyModifierElement::OnPlacedAbsolutelyModifierElement(
    std::function<void(const Rect&)> callback, ZXValue<bool> aware)
    : ModifierElement(kPlainElement, kLayoutAware | kPositionInRootAware | kPositionOnScreenAware,
                      "on_placed_absolutely"),
      callback_(Share(std::move(callback))),
      aware_(std::move(aware)) {
  aware_.AsObserver(
      [this](const Variant& is_aware) {
        if (!is_aware.AsBoolean()) return;
        // Makes the next dispatch ask for the real position on screen. If that dispatch stops
        // early, as before the first placement, the mark stays set for a later one.
        refresh_pending_ = true;
        DispatchOnPlacedAbsolutelyIfNeeded();
      },
      false);
}

void OnPlacedAbsolutelyModifierElement::OnPlaced(
    const std::shared_ptr<LayoutCoordinates>& coordinates) {
  coordinates_ = coordinates;
  DispatchOnPlacedAbsolutelyIfNeeded();
}

void OnPlacedAbsolutelyModifierElement::OnPositionInRootChanged() {
  DispatchOnPlacedAbsolutelyIfNeeded();
}

void OnPlacedAbsolutelyModifierElement::OnViewRootPositionOnScreenChanged(
    Offset root_position_on_screen) {
  if (root_position_on_screen == root_position_on_screen_) return;
  // Stored even while not aware, because awareness is checked only in the dispatch.
  root_position_on_screen_ = root_position_on_screen;
  DispatchOnPlacedAbsolutelyIfNeeded();
}

void OnPlacedAbsolutelyModifierElement::DispatchOnPlacedAbsolutelyIfNeeded() {
  // Returning here leaves last_rect_ as last reported, so a later dispatch compares against what
  // the callback really saw.
  if (!coordinates_ || !coordinates_->IsAttached() || !aware_.Value().AsBoolean()) return;
  const Rect bounds = TakeBoundsOnScreen();
  if (last_rect_ == bounds) return;
  last_rect_ = bounds;
  Notify(callback_, bounds);
}

Rect OnPlacedAbsolutelyModifierElement::TakeBoundsOnScreen() {
  const Rect in_root = coordinates_->BoundsInRoot();
  // Usually the stored root offset is enough: bounds at (10, 20) in a root at (100, 200) are at
  // (110, 220) on screen. The exchange clears the mark, so one refresh asks only once.
  if (!std::exchange(refresh_pending_, false)) return in_root.Translate(root_position_on_screen_);
  const Rect on_screen = coordinates_->BoundsOnScreen();
  // Works the offset out backwards, (110, 220) - (10, 20) = (100, 200), so that later calls can go
  // by it again.
  root_position_on_screen_ = on_screen.TopLeft() - in_root.TopLeft();
  return on_screen;
}

}  // namespace zxui
