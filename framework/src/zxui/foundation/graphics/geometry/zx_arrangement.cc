/*
 * Computes where each child of a row or column starts along the main axis. Arrange picks a
 * starting point and a gap from the arrangement type, then one of two helpers walks the children
 * and writes their positions. The caller supplies a positions vector with at least as many
 * elements as there are children, since it is written by index and not resized.
 */
#include "framework/zxui/foundation/graphics/geometry/zx_arrangement.h"

namespace zxui {
namespace {

double TotalSize(const ChildSizeProvider& sizes) {
  double total = 0;
  for (size_t i = 0; i < sizes.count; ++i) total += sizes.size_at(i);
  return total;
}

void PlaceForward(const ChildSizeProvider& sizes, double start, double gap,
                  std::vector<double>& positions) {
  for (size_t i = 0; i < sizes.count; ++i) {
    positions[i] = start;
    start += sizes.size_at(i) + gap;
  }
}

// Walks from the last child so that its far side lands on end. Sizes 10 and 20 with end 100 and
// gap 5 give 80 for the second, then 75 - 10 = 65 for the first.
void PlaceBackward(const ChildSizeProvider& sizes, double end, double gap,
                   std::vector<double>& positions) {
  // The test comes before the decrement takes effect in the body, so the unsigned index visits 0
  // and stops without wrapping into the loop.
  for (size_t i = sizes.count; i-- > 0;) {
    positions[i] = end - sizes.size_at(i);
    end = positions[i] - gap;
  }
}

}  // namespace

// The lambda holds a reference to the vector, not a copy, so the vector must outlive the provider.
ChildSizeProvider::ChildSizeProvider(const std::vector<double>& sizes)
    : count(sizes.size()), size_at([&sizes](size_t index) { return sizes[index]; }) {}

void Arrangement::Arrange(double total, const ChildSizeProvider& sizes,
                          std::vector<double>& positions) const {
  // Keeps the divisions by count below away from zero.
  if (sizes.count == 0) return;
  const auto count = static_cast<double>(sizes.count);
  // Measured on demand, so the cases that don't need free space skip the pass over the sizes.
  const auto free_space = [&] { return total - TotalSize(sizes); };

  switch (type) {
    case Type::kStart:
    case Type::kTop:
    case Type::kSpacedBy:
      return PlaceForward(sizes, 0, space.ToPx(), positions);
    case Type::kEnd:
    case Type::kBottom:
      return PlaceBackward(sizes, total, space.ToPx(), positions);
    case Type::kCenter: {
      const double gap = space.ToPx();
      // The gaps are taken off before halving: sizes 10 and 20 in 100 with gap 5 leave 65, so the
      // first child starts at 32.5.
      return PlaceForward(sizes, (free_space() - (count - 1) * gap) * 0.5, gap, positions);
    }
    case Type::kSpaceEvenly: {
      const double share = free_space() / (count + 1);
      return PlaceForward(sizes, share, share, positions);
    }
    case Type::kSpaceBetween:
      // A lone child has no gap to share and stays at 0, which also avoids dividing by zero.
      return PlaceForward(sizes, 0, count > 1 ? free_space() / (count - 1) : 0, positions);
    case Type::kSpaceAround: {
      const double share = free_space() / count;
      // Each child gets half a share on either side: sizes 10 and 20 in 100 give a share of 35 and
      // positions 17.5 and 62.5.
      return PlaceForward(sizes, share * 0.5, share, positions);
    }
  }
}

Arrangement Arrangement::From(const Variant& variant) {
  return {variant.Get("type").AsEnum<Type>(), variant.GetDouble("space")};
}

Variant Arrangement::ToVariant() const {
  return VariantMap{{"space", space.value}, {"type", type}};
}

}  // namespace zxui
