/*
 * Copies and runs the actions that place children, and keeps lists of children that are placed
 * together at one offset.
 */
#include "framework/zxui/foundation/layout/zx_placeable.h"

namespace zxui {

void PlaceAction::PlaceHeld(const Data& data, double x, double y) { held(data)->Place(x, y); }

PlaceAction::PlaceAction(PlaceFunction function) {
  if (function) Hold(std::make_unique<HeldCallable<PlaceFunction>>(std::move(function)));
}

PlaceAction::PlaceAction(const PlaceAction& other) : step_(other.step_) {
  // step_ also tells what data_ holds: with PlaceHeld it is an owned callable, which needs a
  // clone, since copied bytes would give it two owners. Otherwise the bytes are the whole value.
  if (step_ == &PlaceHeld) {
    Hold(held(other.data_)->Clone());
  } else {
    std::memcpy(data_, other.data_, sizeof(data_));
  }
}

PlaceAction& PlaceAction::operator=(const PlaceAction& other) {
  if (this != &other) *this = PlaceAction(other);
  return *this;
}

void Placeables::Add(Placeable placeable) { placeables_.push_back(std::move(placeable)); }

void Placeables::Set(size_t index, Placeable placeable) {
  placeables_[index] = std::move(placeable);
}

void Placeables::Resize(size_t count) { placeables_.resize(count); }

void Placeables::Reserve(size_t count) { placeables_.reserve(count); }

void Placeables::PlaceChildren(double x, double y) const {
  for (const Placeable& placeable : placeables_) placeable.PlaceAt(x, y);
}

}  // namespace zxui
