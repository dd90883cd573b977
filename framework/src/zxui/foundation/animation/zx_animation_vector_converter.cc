/*
 * Turns the values that an animation moves (numbers, lengths, pairs and colors) into lists of
 * doubles and back, so that animation code can treat each component alike without knowing the
 * type. A converter is a pair of functions with a precision, wrapped by Create. The templates
 * build converters for types with one or two numeric parts, while a color goes through a space
 * modelled on the eye and becomes four components. Each named converter is built on first use and
 * then shared by its callers.
 */
#include "framework/zxui/foundation/animation/zx_animation_vector_converter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "framework/zxui/foundation/animation/zx_pair.h"
#include "framework/zxui/foundation/graphics/geometry/zx_offset.h"
#include "framework/zxui/foundation/graphics/geometry/zx_size.h"
#include "framework/zxui/foundation/graphics/paint/zx_color.h"

namespace zxui {
namespace {

using Converter = std::shared_ptr<AnimationVectorConverter>;

// Each precision is in the unit of the components it is used for. Color components are fractions,
// and neighbouring alpha bytes lie 1 / 255 = 0.0039 apart, so their step has to be finer than that
// of plain numbers.
constexpr double kColorStep = 0.001;
constexpr double kNumberStep = 0.01;
constexpr double kDpStep = 0.1;
constexpr double kPixelStep = 0.5;

class AnimationVectorConverterImpl final : public AnimationVectorConverter {
 public:
  AnimationVectorConverterImpl(std::function<Variant(const AnimationVector&)> from_vector,
                               std::function<AnimationVector(const Variant&)> to_vector,
                               double precision)
      : precision_(precision),
        from_vector_(std::move(from_vector)),
        to_vector_(std::move(to_vector)) {}

  Variant ConvertFromVector(const AnimationVector& components) override {
    // Calling an empty std::function throws, so a missing direction yields an empty value instead.
    return from_vector_ ? from_vector_(components) : Variant();
  }
  AnimationVector ConvertToVector(const Variant& value) override {
    return to_vector_ ? to_vector_(value) : AnimationVector();
  }
  double precision() override { return precision_; }

 private:
  const double precision_;
  const std::function<Variant(const AnimationVector&)> from_vector_;
  const std::function<AnimationVector(const Variant&)> to_vector_;
};

// A missing component reads as 0, so a vector that is empty or too short still converts.
double At(const AnimationVector& components, size_t index) {
  return index < components.size() ? components[index] : 0;
}

// These overloads let the templates below unwrap double and Dp alike.
double Number(double number) { return number; }
double Number(Dp length) { return length.value; }

template <typename T>
Converter OneComponentConverter(double precision) {
  // The way back gives a plain double even when T is Dp; only the way in depends on T.
  return AnimationVectorConverter::Create(
      [](const AnimationVector& components) { return Variant(At(components, 0)); },
      [](const Variant& value) { return AnimationVector{Number(ZXFromVariant<T>(value))}; },
      precision);
}

template <typename T>
Converter TwoComponentConverter(double precision) {
  return AnimationVectorConverter::Create(
      [](const AnimationVector& components) {
        return T{At(components, 0), At(components, 1)}.ToVariant();
      },
      [](const Variant& value) {
        // T has to unpack into two parts in the same order in which its braces take them above, or
        // the parts would trade places in a round trip.
        const auto [first, second] = T::From(value);
        return AnimationVector{Number(first), Number(second)};
      },
      precision);
}

using Triple = std::array<double, 3>;
using Matrix = std::array<Triple, 3>;

// Between linear sRGB, CIE XYZ and the responses of the eye's three kinds of cone.
constexpr Matrix kRgbToXyz = {
    {{0.4124, 0.3576, 0.1805}, {0.2126, 0.7152, 0.0722}, {0.0193, 0.1192, 0.9505}}};
// Undoes kRgbToXyz, as kConesToXyz undoes kXyzToCones, up to rounding. Change a matrix only
// together with its inverse, or a color would shift just by being converted there and back.
constexpr Matrix kXyzToRgb = {
    {{3.2406, -1.5373, -0.4986}, {-0.9689, 1.8758, 0.0415}, {0.0557, -0.204, 1.057}}};
constexpr Matrix kXyzToCones = {{{0.80405736F, 0.3188387F, -0.11419419F},
                                 {0.026893456F, 0.9319606F, 0.05105356F},
                                 {0.04586542F, 0.26299807F, 0.83999807F}}};
constexpr Matrix kConesToXyz = {{{1.2485008F, -0.48331892F, 0.19910365F},
                                 {-0.032856926F, 1.1044513F, -0.07159331F},
                                 {-0.057883114F, -0.3194066F, 1.202023F}}};

Triple Transform(const Matrix& matrix, const Triple& vector) {
  Triple result;
  // Each row gives one result, its dot product with the vector: white, {1, 1, 1}, under the first
  // row of kRgbToXyz gives 0.4124 + 0.3576 + 0.1805 = 0.9505.
  std::ranges::transform(matrix, result.begin(), [&](const Triple& row) {
    return row[0] * vector[0] + row[1] * vector[1] + row[2] * vector[2];
  });
  return result;
}

constexpr double kMaxByte = 255;

uint8_t ToByte(double fraction) {
  // Overshooting or mixed components can leave the range 0 to 1, and the cast needs a number that
  // fits a byte: 0.5 gives lround(127.5) = 128, 1.2 gives 255 and -0.1 gives 0. NaN fails the
  // comparison and gives 0 too.
  return fraction > 0 ? static_cast<uint8_t>(std::lround(std::min(fraction, 1.0) * kMaxByte)) : 0;
}

// The sRGB transfer function and its inverse.
double DecodeChannel(uint8_t byte) {
  const double encoded = byte / kMaxByte;
  // Bytes up to 10 fall on the straight part (10 / 255 = 0.0392). Byte 128 is 0.502 encoded and
  // about 0.216 linear.
  return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

uint8_t EncodeChannel(double linear) {
  // A negative value, which the matrices can yield, takes the straight branch, so pow never sees a
  // negative base; ToByte then makes it 0.
  return ToByte(linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055);
}

AnimationVector ColorToVector(const Variant& value) {
  const Color color = Color::From(value);
  const Triple rgb = {DecodeChannel(color.red()), DecodeChannel(color.green()),
                      DecodeChannel(color.blue())};
  // The matrices hold for linear light only, hence the decoding above. The cube roots bring equal
  // steps closer to equal visible differences. Alpha stays linear and comes first: opaque black is
  // {1, 0, 0, 0}.
  const auto [l, m, s] = Transform(kXyzToCones, Transform(kRgbToXyz, rgb));
  return {color.alpha() / kMaxByte, std::cbrt(l), std::cbrt(m), std::cbrt(s)};
}

Variant ColorFromVector(const AnimationVector& components) {
  // Reverses the cube root; an odd whole power keeps the sign of a negative component.
  const auto cubed = [&](size_t index) { return std::pow(At(components, index), 3); };
  const auto [red, green, blue] =
      Transform(kXyzToRgb, Transform(kConesToXyz, {cubed(1), cubed(2), cubed(3)}));
  return Color::FromARGB(ToByte(At(components, 0)), EncodeChannel(red), EncodeChannel(green),
                         EncodeChannel(blue))
      .ToVariant();
}

}  // namespace

Converter AnimationVectorConverter::Create(
    std::function<Variant(const AnimationVector&)> from_vector,
    std::function<AnimationVector(const Variant&)> to_vector, double precision) {
  return std::make_shared<AnimationVectorConverterImpl>(std::move(from_vector),
                                                        std::move(to_vector), precision);
}

Converter AnimationVectorConverters::Color() {
  // A local static is initialized once, even with several threads, and this converter keeps no
  // changing state, so one instance can serve many animations.
  static const Converter converter =
      AnimationVectorConverter::Create(&ColorFromVector, &ColorToVector, kColorStep);
  return converter;
}

Converter AnimationVectorConverters::DP() {
  static const Converter converter = OneComponentConverter<Dp>(kDpStep);
  return converter;
}

Converter AnimationVectorConverters::DSize() {
  static const Converter converter = TwoComponentConverter<ZXDSize>(kDpStep);
  return converter;
}

Converter AnimationVectorConverters::PSize() {
  static const Converter converter = TwoComponentConverter<ZXPSize>(kPixelStep);
  return converter;
}

Converter AnimationVectorConverters::Double() {
  static const Converter converter = OneComponentConverter<double>(kNumberStep);
  return converter;
}

Converter AnimationVectorConverters::Offset() {
  // Qualified because inside this member the bare name Offset finds the function and not the type.
  static const Converter converter = TwoComponentConverter<zxui::Offset>(kPixelStep);
  return converter;
}

Converter DoublePair() {
  static const Converter converter = TwoComponentConverter<ZXPair<double>>(kNumberStep);
  return converter;
}

}  // namespace zxui
