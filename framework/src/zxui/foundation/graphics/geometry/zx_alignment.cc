/*
 * Turns a pair of biases into the position of a box inside a larger space, and pairs each such
 * rule with an enum tag. The named factories take their rule from one shared object per bias
 * combination, while the Of functions wrap a caller's own rule under kCustom. A handle forwards
 * Align to the rule it holds. Its Variant form carries the tag and the shared pointer itself, not
 * the biases, so it serves inside the process and is no lasting description of a custom rule.
 */
#include "framework/zxui/foundation/graphics/geometry/zx_alignment.h"

namespace zxui {
namespace {

using enum AlignmentType;

// Align adds 1 to a bias and multiplies by half the free space, so these three values yield none,
// half and the whole of it.
constexpr int kNear = -1;
constexpr int kMiddle = 0;
constexpr int kFar = 1;

// Each named alignment has one rule for the whole process.
template <typename Rule, int... kBiases>
std::shared_ptr<IAlignment> SharedRule() {
  // The static belongs to one instantiation, so each mix of rule type and biases has its own
  // object, made once on first use even when threads race for it.
  static const auto rule = std::make_shared<Rule>(kBiases...);
  return rule;
}

// Handle must be constructible from a tag and a rule, in that order, which lets one body serve the
// three handle types.
template <typename Handle>
Handle Read(const Variant& variant) {
  return {variant.Get("type").AsEnum<AlignmentType>(), variant.Get("impl").AsShared<IAlignment>()};
}

}  // namespace

// With a size of 40 in a space of 100, half the free space is 30, so biases -1, 0 and 1 give 0, 30
// and 60. A box larger than its space gives a negative offset: 120 centred in 100 starts at -10.
Offset BaseAlignment::Align(const ZXPSize& size, const ZXPSize& space) const {
  return {(space.width - size.width) * 0.5 * (1 + horizontal_bias_),
          (space.height - size.height) * 0.5 * (1 + vertical_bias_)};
}

Offset AlignmentHandle::Align(const ZXPSize& size, const ZXPSize& space) const {
  // A handle without a rule places the box at the default offset instead of dereferencing null.
  return impl_ ? impl_->Align(size, space) : Offset();
}

Variant AlignmentHandle::ToVariant() const { return VariantMap{{"impl", impl_}, {"type", type_}}; }

Alignment Alignment::Of(std::shared_ptr<IAlignment> impl) { return {kCustom, std::move(impl)}; }

Alignment Alignment::From(const Variant& variant) { return Read<Alignment>(variant); }

Alignment::Horizontal Alignment::Horizontal::Of(std::shared_ptr<IAlignment> impl) {
  return {kCustom, std::move(impl)};
}

Alignment::Horizontal Alignment::Horizontal::From(const Variant& variant) {
  return Read<Horizontal>(variant);
}

Alignment::Vertical Alignment::Vertical::Of(std::shared_ptr<IAlignment> impl) {
  return {kCustom, std::move(impl)};
}

Alignment::Vertical Alignment::Vertical::From(const Variant& variant) {
  return Read<Vertical>(variant);
}

Alignment::Vertical Alignment::Top() { return {kTop, SharedRule<VerticalAlignment, kNear>()}; }

Alignment::Vertical Alignment::CenterVertically() {
  return {kCenterVertically, SharedRule<VerticalAlignment, kMiddle>()};
}

Alignment::Vertical Alignment::Bottom() { return {kBottom, SharedRule<VerticalAlignment, kFar>()}; }

Alignment::Horizontal Alignment::Start() {
  return {kStart, SharedRule<HorizontalAlignment, kNear>()};
}

Alignment::Horizontal Alignment::CenterHorizontally() {
  return {kCenterHorizontally, SharedRule<HorizontalAlignment, kMiddle>()};
}

Alignment::Horizontal Alignment::End() { return {kEnd, SharedRule<HorizontalAlignment, kFar>()}; }

Alignment Alignment::TopStart() { return {kTopStart, SharedRule<BaseAlignment, kNear, kNear>()}; }

// The first bias runs from start to end and the second from top to bottom; swapping them here
// would give the rule of CenterStart.
Alignment Alignment::TopCenter() {
  return {kTopCenter, SharedRule<BaseAlignment, kMiddle, kNear>()};
}

Alignment Alignment::TopEnd() { return {kTopEnd, SharedRule<BaseAlignment, kFar, kNear>()}; }

Alignment Alignment::CenterStart() {
  return {kCenterStart, SharedRule<BaseAlignment, kNear, kMiddle>()};
}

Alignment Alignment::Center() { return {kCenter, SharedRule<BaseAlignment, kMiddle, kMiddle>()}; }

Alignment Alignment::CenterEnd() {
  return {kCenterEnd, SharedRule<BaseAlignment, kFar, kMiddle>()};
}

Alignment Alignment::BottomStart() {
  return {kBottomStart, SharedRule<BaseAlignment, kNear, kFar>()};
}

Alignment Alignment::BottomCenter() {
  return {kBottomCenter, SharedRule<BaseAlignment, kMiddle, kFar>()};
}

Alignment Alignment::BottomEnd() { return {kBottomEnd, SharedRule<BaseAlignment, kFar, kFar>()}; }

}  // namespace zxui
