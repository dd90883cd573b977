#pragma once

#include <cstdint>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_dp.h"
#include "framework/zxui/foundation/graphics/paint/zx_color.h"

namespace zxui {

enum class TextAlign : int32_t { Left, Center, Right };

// What happens to text that does not fit: it is cut off, or gets an ellipsis at its end, in its
// middle or at its start.
enum class TextOverflow : int32_t { Clip, Ellipsis, MiddleEllipsis, StartEllipsis };

// Where lines may break. The Qt platform heeds only the word break.
class TextLineBreak {
 public:
  enum class Strategy : int32_t { Simple, HighQuality, Balanced };
  enum class Strictness : int32_t { Loose, Normal, Strict };
  // A text field breaks inside words only for `BreakAll`; to a text that is `Anywhere`.
  enum class WordBreak : int32_t { Unspecified, Anywhere, WordBoundary, BreakAll };

  static constexpr TextLineBreak Default() { return Of(WordBreak::Anywhere); }
  static constexpr TextLineBreak Of(WordBreak word_break, Strategy strategy = Strategy::Simple,
                                    Strictness strictness = Strictness::Normal) {
    return {word_break, strategy, strictness};
  }

  constexpr Strategy strategy() const { return strategy_; }
  constexpr Strictness strictness() const { return strictness_; }
  constexpr WordBreak word_break() const { return word_break_; }

  // The variant form is {"word_break", "strategy", "strictness"}.
  static TextLineBreak From(const Variant& variant);
  Variant ToVariant() const;

  constexpr bool operator==(const TextLineBreak&) const = default;

 private:
  constexpr TextLineBreak(WordBreak word_break, Strategy strategy, Strictness strictness)
      : strategy_(strategy), strictness_(strictness), word_break_(word_break) {}

  Strategy strategy_;
  Strictness strictness_;
  WordBreak word_break_;
};

// A blurred copy of a text, drawn behind it.
struct TextShadow {
  constexpr TextShadow(Dp radius, Dp dx, Dp dy, Color color)
      : dx(dx), dy(dy), radius(radius), color(color) {}

  // The variant form is {"color", "radius", "dx", "dy"}.
  static TextShadow From(const Variant& variant);
  static TextShadow FromVariant(const Variant& variant) { return From(variant); }
  Variant ToVariant() const;

  constexpr bool operator==(const TextShadow&) const = default;

  Dp dx;
  Dp dy;
  Dp radius;
  Color color;
};

}  // namespace zxui
