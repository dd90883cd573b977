#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/variant.h"

namespace zxui {

// A value as the numbers that an animation moves independently of each other.
using AnimationVector = std::vector<double>;

// Takes the values of one type apart into such numbers and puts them together again.
class AnimationVectorConverter {
 public:
  static std::shared_ptr<AnimationVectorConverter> Create(
      std::function<Variant(const AnimationVector&)> from_vector,
      std::function<AnimationVector(const Variant&)> to_vector, double precision);

  virtual ~AnimationVectorConverter() = default;

  virtual Variant ConvertFromVector(const AnimationVector& components) = 0;
  virtual AnimationVector ConvertToVector(const Variant& value) = 0;
  // The step to which a curve animation rounds each component; 0 for none.
  virtual double precision() = 0;
};

// The converters of the toolkit's own types, each shared by all its users.
namespace AnimationVectorConverters {

// Colours pass through a perceptual space, so that a blend does not darken halfway.
std::shared_ptr<AnimationVectorConverter> Color();
std::shared_ptr<AnimationVectorConverter> DP();
std::shared_ptr<AnimationVectorConverter> DSize();
std::shared_ptr<AnimationVectorConverter> PSize();
std::shared_ptr<AnimationVectorConverter> Double();
// An `Offset` in pixels, as slide effects animate it.
std::shared_ptr<AnimationVectorConverter> Offset();

}  // namespace AnimationVectorConverters

// The converter of a `ZXPair<double>`, as scale effects animate it.
std::shared_ptr<AnimationVectorConverter> DoublePair();

}  // namespace zxui
