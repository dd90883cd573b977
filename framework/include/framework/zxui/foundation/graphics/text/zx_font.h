#pragma once

#include <cstdint>
#include <string>

#include "base/variant.h"

namespace zxui {

// The thickness of a font, usually from 100 to 900.
class FontWeight {
 public:
  constexpr explicit FontWeight(int32_t weight) : weight_(weight) {}

  static constexpr FontWeight W100() { return FontWeight(100); }
  static constexpr FontWeight W200() { return FontWeight(200); }
  static constexpr FontWeight W300() { return FontWeight(300); }
  static constexpr FontWeight W400() { return FontWeight(400); }
  static constexpr FontWeight W500() { return FontWeight(500); }
  static constexpr FontWeight W600() { return FontWeight(600); }
  static constexpr FontWeight W700() { return FontWeight(700); }
  static constexpr FontWeight W800() { return FontWeight(800); }
  static constexpr FontWeight W900() { return FontWeight(900); }

  static constexpr FontWeight Thin() { return W100(); }
  static constexpr FontWeight ExtraLight() { return W200(); }
  static constexpr FontWeight Light() { return W300(); }
  static constexpr FontWeight Normal() { return W400(); }
  static constexpr FontWeight Medium() { return W500(); }
  static constexpr FontWeight SemiBold() { return W600(); }
  static constexpr FontWeight Bold() { return W700(); }
  static constexpr FontWeight ExtraBold() { return W800(); }
  static constexpr FontWeight Black() { return W900(); }

  constexpr int32_t weight() const { return weight_; }

  // The variant form is the integer.
  static FontWeight From(const Variant& variant);
  Variant ToVariant() const;

  constexpr bool operator==(const FontWeight&) const = default;

 private:
  int32_t weight_;
};

enum class FontStyle : int32_t { Normal, Italic };

// The typeface of a text.
class FontFamily {
 public:
  enum class Type : int32_t { Default, Named, Monospace };

  static FontFamily Default();
  static FontFamily Monospace();
  // An installed font, such as ("Noto Sans", "Condensed").
  static FontFamily Of(const std::string& family, const std::string& style = {});

  Type type() const { return type_; }
  // Both are empty unless the type is Named.
  std::string family() const;
  std::string style() const;

  // The variant form is {"type", "data"}; the data of a named font is {"family", "style"}.
  static FontFamily From(const Variant& variant);
  Variant ToVariant() const;

  bool operator==(const FontFamily& other) const;

 private:
  FontFamily(Type type, Variant data) : type_(type), data_(std::move(data)) {}

  Type type_;
  Variant data_;
};

}  // namespace zxui
