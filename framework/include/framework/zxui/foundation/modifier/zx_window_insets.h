#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_padding.h"
#include "framework/zxui/foundation/modifier/zx_window_insets_bits.h"
#include "framework/zxui/foundation/reactive/zx_value.h"

namespace zxui {

class View;

// The widths reserved along the four sides of an area.
struct Insets {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static Insets None() { return {}; }
  static Insets From(const Variant& variant);
  Variant ToVariant() const;

  // Left is start and right is end, whatever the layout direction.
  static Insets FromPadding(const ZXPadding& padding);
  ZXPadding ToPadding() const;

  // What is left of each side after taking `other` away, at least zero.
  Insets Exclude(const Insets& other) const;
  // The larger of each side.
  Insets Union(const Insets& other) const;

  bool operator==(const Insets& other) const = default;
};

// The parts of a window that system decorations take, by kind, and which of them are showing.
class WindowInsets {
 public:
  enum InsetsType : uint32_t {
    kStatusBars = internal::kStatusBarsInsets,
    kNavigationBars = internal::kNavigationBarsInsets,
    kCaptionBar = internal::kCaptionBarInsets,
    kIme = internal::kImeInsets,
    kSystemGestures = internal::kSystemGesturesInsets,
    kMandatorySystemGestures = internal::kMandatorySystemGesturesInsets,
    kTappableElement = internal::kTappableElementInsets,
    kDisplayCutout = internal::kDisplayCutoutInsets,
  };

  // The masks for GetInsets and IsVisible.
  struct Type {
    static constexpr uint32_t StatusBars() { return kStatusBars; }
    static constexpr uint32_t NavigationBars() { return kNavigationBars; }
    static constexpr uint32_t CaptionBar() { return kCaptionBar; }
    static constexpr uint32_t Ime() { return kIme; }
    static constexpr uint32_t SystemGestures() { return kSystemGestures; }
    static constexpr uint32_t MandatorySystemGestures() { return kMandatorySystemGestures; }
    static constexpr uint32_t TappableElement() { return kTappableElement; }
    static constexpr uint32_t DisplayCutout() { return kDisplayCutout; }
    static constexpr uint32_t SystemBars() { return internal::kSystemBarsInsets; }
    static constexpr uint32_t SafeDrawing() { return internal::kSafeDrawingInsets; }
    static constexpr uint32_t SafeGestures() { return internal::kSafeGesturesInsets; }
    static constexpr uint32_t SafeContent() { return internal::kSafeContentInsets; }
  };

  // No insets and nothing visible, like a default-constructed value.
  static WindowInsets None();
  // Reads {"insets": {"<type>": <Insets>, ...}, "visible_insets": [<type>, ...]}.
  static WindowInsets From(const Variant& variant);
  Variant ToVariant() const;

  // The union of the insets of the types in `mask`.
  Insets GetInsets(uint32_t mask) const;
  // Whether all types in `mask` are visible.
  bool IsVisible(uint32_t mask) const;

  bool operator==(const WindowInsets& other) const = default;

 private:
  Insets GetInsetsInternal(InsetsType type) const;

  std::map<InsetsType, Insets> insets_;
  std::set<InsetsType> visible_;
};

}  // namespace zxui

// Follows the window insets of the tree that `view` is in (by default the view being built).
// Outside a tree it logs an error and holds WindowInsets::None().
ZXValue<zxui::WindowInsets> ZXGetRootWindowInsets(zxui::View* view = nullptr);
