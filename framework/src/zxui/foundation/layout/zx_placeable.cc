#include "framework/zxui/foundation/layout/zx_placeable.h"

namespace zxui {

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
