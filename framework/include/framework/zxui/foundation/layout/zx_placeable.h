#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/owned_ptr.h"

namespace zxui {

// Places something with its top-left corner at (x, y), in pixels.
using PlaceFunction = std::function<void(double x, double y)>;

// What a placeable or a measure result calls to place. A small callable that can be copied as
// plain bytes, such as the toolkit's own placing of a node, is kept in line and is copied, moved
// and destroyed without a call; any other one is kept on the heap, as a function would keep it.
class PlaceAction {
 public:
  PlaceAction() = default;
  // Empty for an empty function.
  PlaceAction(PlaceFunction function);  // NOLINT(google-explicit-constructor)
  // Empty for a null function pointer.
  template <typename Callable>
  requires(!std::same_as<std::decay_t<Callable>, PlaceFunction> &&
           !std::same_as<std::decay_t<Callable>, PlaceAction> &&
           std::invocable<const std::decay_t<Callable>&, double, double>)
      PlaceAction(Callable&& callable);  // NOLINT(google-explicit-constructor)

  PlaceAction(const PlaceAction& other);
  PlaceAction(PlaceAction&& other) noexcept : step_(std::exchange(other.step_, nullptr)) {
    std::memcpy(data_, other.data_, sizeof(data_));
  }
  PlaceAction& operator=(const PlaceAction& other);
  PlaceAction& operator=(PlaceAction&& other) noexcept {
    if (this == &other) return *this;
    Release();
    step_ = std::exchange(other.step_, nullptr);
    std::memcpy(data_, other.data_, sizeof(data_));
    return *this;
  }
  ~PlaceAction() { Release(); }

  explicit operator bool() const { return step_ != nullptr; }
  // Must not be empty.
  void operator()(double x, double y) const { step_(data_, x, y); }

 private:
  using Data = std::byte[2 * sizeof(void*)];
  using Step = void (*)(const Data& data, double x, double y);

  // A callable on the heap, for those that cannot be kept in line.
  struct Held {
    virtual ~Held() = default;
    virtual void Place(double x, double y) const = 0;
    virtual base::OwnedPtr<Held> Clone() const = 0;
  };
  template <typename Callable>
  struct HeldCallable final : Held {
    explicit HeldCallable(Callable held) : callable(std::move(held)) {}
    void Place(double x, double y) const override { callable(x, y); }
    base::OwnedPtr<Held> Clone() const override {
      return base::OwnedPtr<Held>(new HeldCallable(callable));
    }
    Callable callable;
  };

  template <typename Callable>
  static constexpr bool kInLine =
      sizeof(Callable) <= sizeof(Data) &&
      alignof(Callable) <= alignof(void*) && std::is_trivially_copyable_v<Callable>;

  template <typename Callable>
  static void PlaceInLine(const Data& data, double x, double y) {
    (*std::launder(reinterpret_cast<const Callable*>(&data)))(x, y);
  }
  // Out of line, so that every module compares with the same address.
  static void PlaceHeld(const Data& data, double x, double y);
  static Held* held(const Data& data) {
    Held* pointer;
    std::memcpy(&pointer, &data, sizeof(pointer));
    return pointer;
  }
  void Hold(base::OwnedPtr<Held> callable) {
    Held* pointer = callable.release();
    std::memcpy(data_, &pointer, sizeof(pointer));
    step_ = &PlaceHeld;
  }
  void Release() {
    if (step_ == &PlaceHeld) delete held(data_);
  }

  Step step_ = nullptr;
  alignas(void*) Data data_ = {};
};

template <typename Callable>
requires(!std::same_as<std::decay_t<Callable>, PlaceFunction> &&
         !std::same_as<std::decay_t<Callable>, PlaceAction> &&
         std::invocable<const std::decay_t<Callable>&, double, double>)
    PlaceAction::PlaceAction(Callable&& callable) {
  using Decayed = std::decay_t<Callable>;
  // A function named as such is never null; a pointer to one may be.
  if constexpr (std::is_pointer_v<std::remove_cvref_t<Callable>>) {
    if (!callable) return;
  }
  if constexpr (kInLine<Decayed>) {
    ::new (static_cast<void*>(&data_)) Decayed(std::forward<Callable>(callable));
    step_ = &PlaceInLine<Decayed>;
  } else {
    Hold(base::OwnedPtr<Held>(new HeldCallable<Decayed>(std::forward<Callable>(callable))));
  }
}

// A measured child: the size it took, and the means to place it once the parent knows where. A
// plain value; capture it in the parent's place function.
class Placeable {
 public:
  // An empty slot of size zero.
  Placeable() = default;
  Placeable(double width, double height, PlaceAction place)
      : width_(width), height_(height), place_(std::move(place)) {}

  double GetWidth() const { return width_; }
  double GetHeight() const { return height_; }
  // True when it was never measured, or was moved from.
  bool Empty() const { return !place_; }

  // (x, y) is relative to the parent. Does nothing when empty.
  void PlaceAt(double x, double y) const {
    if (place_) place_(x, y);
  }
  // What places it, which the placeable then no longer holds.
  PlaceAction TakePlaceAction() && { return std::move(place_); }

 private:
  friend class MeasureResult;

  double width_ = 0;
  double height_ = 0;
  PlaceAction place_;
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
