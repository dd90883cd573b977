#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace zxui {

// Places something with its top-left corner at (x, y), in pixels.
using PlaceFunction = std::function<void(double x, double y)>;

// A measured child: the size it took, and the means to place it once the parent knows where. A
// plain value; capture it in the parent's place function.
class Placeable {
 public:
  // An empty slot of size zero.
  Placeable() = default;
  Placeable(double width, double height, PlaceFunction place)
      : width_(width), height_(height), place_(std::move(place)) {}

  double GetWidth() const { return width_; }
  double GetHeight() const { return height_; }
  // True when it was never measured, or was moved from.
  bool Empty() const { return !place_; }

  // (x, y) is relative to the parent. Does nothing when empty.
  void PlaceAt(double x, double y) const {
    if (place_) place_(x, y);
  }

 private:
  friend class MeasureResult;

  double width_ = 0;
  double height_ = 0;
  PlaceFunction place_;
};

// The placeables of a layout's children, by child index. Indices must be below Count().
class Placeables {
 public:
  size_t Count() const { return placeables_.size(); }
  Placeable& Get(size_t index) { return placeables_[index]; }
  const Placeable& Get(size_t index) const { return placeables_[index]; }
  auto begin() const { return placeables_.begin(); }
  auto end() const { return placeables_.end(); }

  void Add(Placeable placeable);
  void Set(size_t index, Placeable placeable);
  // New slots are empty.
  void Resize(size_t count);
  void Reserve(size_t count);

  // Calls visit(Placeable&) for every slot in order.
  template <typename Visit>
  void ForEach(Visit&& visit) {
    for (Placeable& placeable : placeables_) visit(placeable);
  }

  // Calls visit(size_t index, Placeable&) for every slot in order.
  template <typename Visit>
  void ForEachIndexed(Visit&& visit) {
    for (size_t i = 0; i < Count(); ++i) visit(i, placeables_[i]);
  }

  // The same for the slots that have not been measured yet.
  template <typename Visit>
  void ForEachEmptyPlaceables(Visit&& visit) {
    for (size_t i = 0; i < Count(); ++i) {
      if (placeables_[i].Empty()) visit(i, placeables_[i]);
    }
  }

  // Places all of them at the same position.
  void PlaceChildren(double x, double y) const;

 private:
  std::vector<Placeable> placeables_;
};

}  // namespace zxui
