/*
 * Lays children on top of one another in a container as large as its largest child, within the
 * constraints. A measure has two passes: children that do not match the box are measured first and
 * give its size, then those that match are measured at exactly that size. Alignment and matching
 * are set by modifiers as parent data and read back here from each child's layout parameters. A
 * second container does the same, but first reports the constraints of a real measure, so that its
 * content can be bound to them.
 */
#include "framework/zxui/ui/layout/zx_box.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/scoped.h"
#include "framework/zxui/foundation/layout/zx_layout_parameters.h"
#include "framework/zxui/foundation/modifier/sizing/zx_parent_data_elements.h"
#include "framework/zxui/ui/layout/zx_box_child_modifier.h"
#include "zxui/foundation/modifier/sizing/zx_measure_steps.h"
#include "zxui/ui/layout/zx_positioned_children.h"

namespace zxui {
namespace {

constexpr char kDefaultAlignment[] = "default_alignment";
constexpr const char* kAlignment = kBoxAlignmentKey;
constexpr const char* kMatchParentSize = kBoxMatchParentSizeKey;

struct BoxChild {
  Measurable* measurable;
  Alignment alignment;
  bool matches_parent_size;
};

// The result is in child order, one entry for each child, so that an index into it also fits the
// list of placed children. The callback captures locals by reference and so has to run before
// ReadLayoutParameters returns.
std::vector<BoxChild> ReadChildren(const Measurables& measurables, const Alignment& by_default) {
  std::vector<BoxChild> children;
  children.reserve(measurables.Size());
  measurables.ForEach([&](Measurable* child) {
    child->ReadLayoutParameters([&](const LayoutParameters& parameters) {
      const LayoutAlignments& alignments = parameters.alignments();
      // The flag and not the value tells whether a child has an alignment of its own, so a child
      // can ask for the top start corner in a box that centres the others.
      children.push_back({child, alignments.has_box ? Alignment::From(alignments.box) : by_default,
                          parameters.matches_parent_size});
    });
  });
  return children;
}

// The same measure as that of many children, for a box that wraps one: most do, and then neither
// the children nor their places need a list.
// `loose` is what the box measures a child with that does not match it.
MeasureResult MeasureOnlyChild(const Measurables& measurables, const Alignment& by_default,
                               const Constraints& loose, const Constraints& constraints) {
  Measurable* measurable = measurables.Get(0);
  const BoxChild child = measurable->ReadLayoutParameters([&](const LayoutParameters& parameters) {
    const LayoutAlignments& alignments = parameters.alignments();
    return BoxChild{measurable, alignments.has_box ? Alignment::From(alignments.box) : by_default,
                    parameters.matches_parent_size};
  });
  // Exactly one of the two branches below fills this, since the flag is the same in both.
  Placeable placeable;
  ZXPSize largest;
  if (!child.matches_parent_size) {
    placeable = measurable->Measure(loose);
    largest = SizeOf(placeable);
  }
  // For a child that matches, `largest` is still empty here, so the box takes its least size: with
  // minimums of 40 by 20 it becomes 40 by 20, and the child is then measured at exactly that.
  const ZXPSize size = Coerce(largest, constraints);
  if (child.matches_parent_size) {
    placeable = measurable->Measure(Constraints::FixedSize(size.width, size.height));
  }
  const Offset offset = child.alignment.Align(SizeOf(placeable), size);
  return Layout(size.width, size.height, std::move(placeable), offset);
}

}  // namespace

// Adds no behaviour to its base, just a type of its own; the value travels under the key it is
// made with.
class BoxAlignmentModifierElement : public ParentDataModifierElement {
  using ParentDataModifierElement::ParentDataModifierElement;
};

class BoxMatchParentSizeModifierElement : public ParentDataModifierElement {
  using ParentDataModifierElement::ParentDataModifierElement;
};

KELMAR_DEFINE_MODIFIER_HOST(BoxModifier);
KELMAR_DEFINE_MODIFIER_HOST(BoxChildModifier);

// The parameter type is qualified because inside the class the plain name means this method.
BoxChildModifier BoxChildModifier::Alignment(const ZXValue<zxui::Alignment>& alignment) && {
  return Then(std::make_unique<BoxAlignmentModifierElement>(kAlignment, alignment));
}

BoxChildModifier BoxChildModifier::MatchParentSize(const ZXValue<bool>& match) && {
  return Then(std::make_unique<BoxMatchParentSizeModifierElement>(kMatchParentSize, match));
}

Box::Box(const ZXValue<Alignment>& alignment, BoxModifier&& modifier, std::function<void()> content,
         ZXEnvironmentObject environment)
    : ContentableNaturalView(embedded_context(), std::move(modifier), std::move(content),
                             std::move(environment)) {
  // Kept as a property and read again in each measure of a box that has children, so a later value
  // counts from the next measure on.
  SetProperty(kDefaultAlignment, alignment);
}

// With a width of 50 to 200 and children of 80, 120 and one that matches, the first two are
// measured with 0 to 200, the box becomes 120 wide, and the third is measured at 120. If the
// widest were 30, the box would be 50 wide.
MeasureResult Box::PerformMeasure(Measurables* measurables, const Constraints& constraints) {
  if (measurables->Size() == 0) {
    // An empty box still has to respect the minimums, so it takes the least size they allow.
    const ZXPSize least = Coerce({}, constraints);
    return Layout(least.width, least.height);
  }
  const Alignment by_default = Alignment::From(GetProperty(kDefaultAlignment).Value());
  // The minimums are dropped for the children, since otherwise each would be at least as large as
  // the least box and alignment would have no room to act. They come back when the size of the box
  // is coerced.
  const Constraints loose(0, constraints.max_width, 0, constraints.max_height);
  if (measurables->Size() == 1) {
    return MeasureOnlyChild(*measurables, by_default, loose, constraints);
  }

  const std::vector<BoxChild> children = ReadChildren(*measurables, by_default);
  // Made at full size at once, since the first pass leaves gaps for children that match and the
  // second fills them by index.
  std::vector<PositionedChild> placed(children.size());

  ZXPSize largest;
  for (size_t i = 0; i < children.size(); ++i) {
    // A child that matches must not take part in the size that it will itself be given. If all of
    // them match, `largest` stays empty and the box falls back to its least size.
    if (children[i].matches_parent_size) continue;
    const Placeable& child = placed[i].placeable = children[i].measurable->Measure(loose);
    largest.width = std::max(largest.width, child.GetWidth());
    largest.height = std::max(largest.height, child.GetHeight());
  }

  const ZXPSize size = Coerce(largest, constraints);
  const auto exact = Constraints::FixedSize(size.width, size.height);
  // Offsets wait for this pass, as they need the final size of the box as well as that of the
  // child. Each child has been measured once by the end of it, in one pass or the other.
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i].matches_parent_size)
      placed[i].placeable = children[i].measurable->Measure(exact);
    placed[i].offset = children[i].alignment.Align(placed[i].size(), size);
  }
  return LayoutChildren(size, std::move(placed));
}

BoxWithConstraints::BoxWithConstraints(const ZXValue<Alignment>& alignment,
                                       std::function<void(const Constraints&)> on_measure,
                                       BoxModifier&& modifier, std::function<void()> content,
                                       ZXEnvironmentObject environment)
    : Box(alignment, std::move(modifier), std::move(content), std::move(environment)),
      on_measure_(std::move(on_measure)) {}

MeasureResult BoxWithConstraints::PerformMeasure(Measurables* children,
                                                 const Constraints& constraints) {
  // The report comes before any child is measured with these constraints. The function may be
  // empty, as it is during a negotiation.
  if (on_measure_) on_measure_(constraints);
  return Box::PerformMeasure(children, constraints);
}

// Trial constraints are not reported: they would alternate with the real ones, and content that is
// bound to them would ask for one pass after another.
double BoxWithConstraints::PerformMeasureNegotiation(Measurables* children, NegotiationMode mode,
                                                     double size) {
  // Takes the function out for the length of this call and puts it back on return, so a trial that
  // comes through PerformMeasure finds nothing to report to.
  const base::ScopedValue<decltype(on_measure_)> silenced(on_measure_, nullptr);
  return Box::PerformMeasureNegotiation(children, mode, size);
}

}  // namespace zxui

using namespace zxui;

Box& ZXBox(const ZXValue<Alignment>& alignment, BoxModifier&& modifier,
           std::function<void()> content, ZXEnvironmentObject environment) {
  return ZXMake<Box>(alignment, std::move(modifier), std::move(content), std::move(environment));
}

Box& ZXBox(const ZXValue<Alignment>& alignment, std::function<void()> content,
           ZXEnvironmentObject environment) {
  return ZXBox(alignment, BoxModifier(), std::move(content), std::move(environment));
}

Box& ZXBox(BoxModifier&& modifier, std::function<void()> content, ZXEnvironmentObject environment) {
  // Made on the first call and shared by the boxes that name no alignment.
  static const ZXValue<Alignment> kTopStart = Alignment::TopStart();
  return ZXBox(kTopStart, std::move(modifier), std::move(content), std::move(environment));
}

Box& ZXBox(std::function<void()> content, ZXEnvironmentObject environment) {
  return ZXBox(BoxModifier(), std::move(content), std::move(environment));
}

BoxWithConstraints& ZXBoxWithConstraints(const ZXValue<Alignment>& alignment,
                                         BoxModifier&& modifier, ZXConstrainedContent content,
                                         ZXEnvironmentObject environment) {
  // Both functions below hold a copy of this value, and the copies share one state: the measure
  // writes it and the content reads it. Until the first report it holds a default-made
  // Constraints.
  const ZXMutableValue<Constraints> reported;
  return ZXMake<BoxWithConstraints>(
      alignment,
      [reported](const Constraints& constraints) { reported.SetIfNotEqual(constraints); },
      std::move(modifier),
      [reported, content = std::move(content)] {
        // Content is given the observable value and not a snapshot, so what it binds follows later
        // measures.
        if (content) content(reported.AsValue());
      },
      std::move(environment));
}

BoxWithConstraints& ZXBoxWithConstraints(const ZXValue<Alignment>& alignment,
                                         ZXConstrainedContent content,
                                         ZXEnvironmentObject environment) {
  return ZXBoxWithConstraints(alignment, BoxModifier(), std::move(content), std::move(environment));
}

BoxWithConstraints& ZXBoxWithConstraints(BoxModifier&& modifier, ZXConstrainedContent content,
                                         ZXEnvironmentObject environment) {
  return ZXBoxWithConstraints(Alignment::TopStart(), std::move(modifier), std::move(content),
                              std::move(environment));
}

BoxWithConstraints& ZXBoxWithConstraints(ZXConstrainedContent content,
                                         ZXEnvironmentObject environment) {
  return ZXBoxWithConstraints(BoxModifier(), std::move(content), std::move(environment));
}

// Makes a single element outside a modifier chain, under the same key as
// BoxChildModifier::Alignment. The name is built on the first call and reused.
std::unique_ptr<ModifierElement> ZXBoxAlignment(const ZXValue<Alignment>& alignment) {
  static const ModifierElementName name(kAlignment);
  return internal::MakeParentData(name, alignment);
}

std::unique_ptr<ModifierElement> ZXBoxMatchParentSize(const ZXValue<bool>& match) {
  static const ModifierElementName name(kMatchParentSize);
  return internal::MakeParentData(name, match);
}
