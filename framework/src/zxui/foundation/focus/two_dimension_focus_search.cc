/*
 * Picks the target for an arrow move by comparing rectangles. TwoDimensionalFocusSearch descends
 * along the active children to the group right around the focused target, searches there, and
 * widens to the outer groups as the recursion returns, measuring from the bounds of the focused
 * target. Within a group FindBestCandidate turns each rectangle into an Extent along the move and
 * Ranking chooses between them. A winner that cannot take focus is searched inside before the next
 * best gets its turn.
 */
#include <algorithm>
#include <optional>

#include "base/log.h"
#include "zxui/foundation/focus/focus_traversal.h"

namespace zxui {
namespace {

// How much more the distance along the move counts than the distance across it, both squared.
constexpr double kMajorAxisWeight = 13;

// A rectangle as a move sees it: `near` and `far` grow in the direction of travel, `start` and
// `end` lie across it. This makes the geometry the same for all four directions.
struct Extent {
  double near, far, start, end;
};

std::optional<Extent> SeenFrom(FocusDirection direction, const Rect& rect) {
  switch (direction) {
    case FocusDirection::Left:
      // Negating swaps the edges so that `near` stays below `far`: for a Left move a rectangle
      // from 10 to 30 becomes -30 to -10, and its right edge is met first.
      return Extent{-rect.right, -rect.left, rect.top, rect.bottom};
    case FocusDirection::Right:
      return Extent{rect.left, rect.right, rect.top, rect.bottom};
    case FocusDirection::Up:
      return Extent{-rect.bottom, -rect.top, rect.left, rect.right};
    case FocusDirection::Down:
      return Extent{rect.top, rect.bottom, rect.left, rect.right};
    default:
      KLOG(kError) << "InvalidFocusDirection:" << direction;
      return std::nullopt;
  }
}

// Ranks the rectangles that a move from `source` could go to.
struct Ranking {
  bool IsInDirectionOfSearch(const Extent& r) const { return r.near >= source.far; }
  bool IsCandidate(const Extent& r) const {
    // Overlap with the source is allowed if both edges lie further along: from a source at 0 to
    // 100, 50 to 150 qualifies and 20 to 80 does not. The focused target rules itself out, as its
    // far edge is not beyond its own.
    return (source.near < r.near || IsInDirectionOfSearch(r)) && source.far < r.far;
  }
  bool InSourceBeam(const Extent& r) const { return r.end > source.start && r.start < source.end; }

  // Zero when the two overlap along the move, as a negative gap would count as distance once
  // squared.
  double MajorAxisDistance(const Extent& r) const { return std::max(0.0, r.near - source.far); }
  double MajorAxisDistanceToFarEdge(const Extent& r) const {
    return std::max(1.0, r.far - source.far);
  }
  double MinorAxisDistance(const Extent& r) const {
    return (source.start + source.end) / 2 - (r.start + r.end) / 2;
  }
  double WeightedDistance(const Extent& r) const {
    const double major = MajorAxisDistance(r);
    const double minor = MinorAxisDistance(r);
    // A target 10 ahead and level scores 13 * 100 = 1300, one 0 ahead and 40 across scores 1600,
    // so the first is nearer.
    return kMajorAxisWeight * major * major + minor * minor;
  }

  // Being in the beam always wins sideways; up and down, unless the other lies wholly nearer.
  bool BeamPreferred(const Extent& a, const Extent& b) const {
    if (!InSourceBeam(a) || InSourceBeam(b)) return false;
    // Going down from a far edge at 100, an `a` in the beam that begins at 160 is 60 away. A `b`
    // outside it from 105 to 140 has its far edge only 40 away, so `a` is not preferred and the
    // weighted distance decides.
    return horizontal || !IsInDirectionOfSearch(b) ||
           MajorAxisDistance(a) < MajorAxisDistanceToFarEdge(b);
  }

  bool IsBetter(const Extent& a, const Extent& b) const {
    if (BeamPreferred(a, b)) return true;
    return !BeamPreferred(b, a) && WeightedDistance(a) < WeightedDistance(b);
  }

  Extent source;
  bool horizontal;
};

bool GenerateAndSearchChildren(const FocusTargetPtr& parent, const Rect& source,
                               FocusDirection direction, const FocusTargetVisitor& on_found);

// A candidate that cannot take focus is searched in turn, from the same source.
bool SearchCandidateChildren(const FocusTargetPtr& parent, const Rect& source,
                             FocusDirection direction, const FocusTargetVisitor& on_found) {
  FocusTargetList children = CollectSearchChildren(*parent);
  while (const FocusTargetPtr best = FindBestCandidate(source, direction, children)) {
    // This result is final: when `on_found` refuses the best stop, the runners-up are not offered.
    if (IsTraversalStop(*best)) return on_found(best);
    if (GenerateAndSearchChildren(best, source, direction, on_found)) return true;
    std::erase(children, best);
  }
  return false;
}

bool GenerateAndSearchChildren(const FocusTargetPtr& parent, const Rect& source,
                               FocusDirection direction, const FocusTargetVisitor& on_found) {
  return SearchGeneratingChildren(*parent, direction, [&] {
    return SearchCandidateChildren(parent, source, direction, on_found);
  });
}

}  // namespace

FocusTargetPtr FindBestCandidate(const Rect& source, FocusDirection direction,
                                 const FocusTargetList& targets) {
  const std::optional<Extent> from = SeenFrom(direction, source);
  if (!from) return nullptr;
  const Ranking ranking{*from,
                        direction == FocusDirection::Left || direction == FocusDirection::Right};
  FocusTargetPtr best;
  Extent best_extent{};
  for (const FocusTargetPtr& target : targets) {
    const Extent extent = SeenFrom(direction, target->Bounds()).value_or(*from);
    if (ranking.IsCandidate(extent) && (!best || ranking.IsBetter(extent, best_extent))) {
      best = target;
      best_extent = extent;
    }
  }
  return best;
}

bool TwoDimensionalFocusSearch(const FocusTargetPtr& target, FocusDirection direction,
                               const FocusTargetVisitor& on_found) {
  const FocusState& state = target->GetFocusState();
  if (state.IsFocused()) return target->FindChildCorrespondingToFocusEnter(direction, on_found);
  if (!state.HasFocus()) return target->IsFocusable() && on_found(target);

  const FocusTargetPtr child = RequireActiveChild(*target);
  if (!child) return false;
  const FocusTargetPtr active = child->FindActiveFocusNode();
  const Rect source = active ? active->Bounds() : Rect();
  // When the child itself is focused there is no inner group to try, and a search of it would
  // enter it instead of moving past it.
  if (child != active) {
    if (TwoDimensionalFocusSearch(child, direction, on_found)) return true;
    const CustomDestinationResult exit = child->PerformCustomExitFocus(direction);
    // A result other than None ends the move at this level, and only Redirected counts as success.
    if (exit != CustomDestinationResult::None) return exit == CustomDestinationResult::Redirected;
  }
  return GenerateAndSearchChildren(target, source, direction, on_found);
}

}  // namespace zxui
