#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace base {

// Owns one object on the heap and deletes it, as `std::unique_ptr<T>` does, for the members of
// classes that every client file sees. Each distinct `std::unique_ptr<T>` costs such a file about
// a megabyte of the compiler's memory, this next to nothing. It takes over a `std::unique_ptr`, so
// `member = std::make_unique<T>()` reads as before; a `std::unique_ptr` argument is deduced rather
// than converted to, so that no `std::unique_ptr<T>` is made to compare. `OwnedPtr<T[]>` owns an
// array. As with `std::unique_ptr`, the object's type must be complete where it is deleted.
template <typename T>
class OwnedPtr {
  using Element = std::remove_extent_t<T>;

 public:
  constexpr OwnedPtr() noexcept = default;
  constexpr OwnedPtr(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor)
  explicit OwnedPtr(Element* pointer) noexcept : pointer_(pointer) {}
  template <typename U>
  OwnedPtr(std::unique_ptr<U>&& owner) noexcept  // NOLINT(google-explicit-constructor)
      : pointer_(owner.release()) {}
  OwnedPtr(OwnedPtr&& other) noexcept : pointer_(other.release()) {}
  OwnedPtr& operator=(OwnedPtr&& other) noexcept {
    reset(other.release());
    return *this;
  }
  template <typename U>
  OwnedPtr& operator=(std::unique_ptr<U>&& owner) noexcept {
    reset(owner.release());
    return *this;
  }
  OwnedPtr& operator=(std::nullptr_t) noexcept {
    reset();
    return *this;
  }
  ~OwnedPtr() { Delete(pointer_); }

  Element* get() const noexcept { return pointer_; }
  Element* operator->() const noexcept requires(!std::is_array_v<T>) { return pointer_; }
  Element& operator*() const noexcept requires(!std::is_array_v<T>) { return *pointer_; }
  Element& operator[](std::size_t index) const noexcept requires std::is_array_v<T> {
    return pointer_[index];
  }
  explicit operator bool() const noexcept { return pointer_ != nullptr; }
  bool operator==(std::nullptr_t) const noexcept { return pointer_ == nullptr; }

  // Gives the object up without deleting it.
  [[nodiscard]] Element* release() noexcept { return std::exchange(pointer_, nullptr); }
  // Takes `pointer` and then deletes the object held before, as `std::unique_ptr` does, so that
  // the old object's destructor sees its successor in place.
  void reset(Element* pointer = nullptr) noexcept { Delete(std::exchange(pointer_, pointer)); }

 private:
  static void Delete(Element* pointer) noexcept {
    static_assert(sizeof(Element) > 0, "an incomplete type cannot be deleted");
    if constexpr (std::is_array_v<T>) {
      delete[] pointer;
    } else {
      delete pointer;
    }
  }

  Element* pointer_ = nullptr;
};

}  // namespace base
