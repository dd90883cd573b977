/*
 * Gives leaf, content-holding and single-child views their content building and measuring on top
 * of View. OnCreate runs the content function kept in the context, and then a hook lets the
 * single-child kind check how many children came out. Measuring starts from the list of children
 * and is narrowed to a simpler overload: a leaf drops the list, and a single-child view takes
 * entry 0. Because content can free the view that is running it, the building steps watch the
 * context's lifetime before they touch the view again.
 */
#include "framework/zxui/foundation/view/zx_natural_view.h"

#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/layout/zx_measurable.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/foundation/view/zx_view_context.h"

namespace zxui {

NaturalView::NaturalView(NaturalViewContext* context, ViewTraits traits, ModifierObject&& modifier,
                         ZXEnvironmentObject environment)
    : View(context, traits.MoveWithUnSet(ViewTraits::kConcrete), std::move(modifier),
           std::move(environment)) {}

// Answers true without looking at the name or the value, and changes no state.
bool NaturalView::PerformUpdateProperty(const std::string&, const Variant&) { return true; }

LeafNaturalView::LeafNaturalView(ModifierObject&& modifier, ViewTraits traits,
                                 ZXEnvironmentObject environment)
    : LeafNaturalView(new LeafNaturalViewContext, std::move(modifier), traits,
                      std::move(environment)) {}

LeafNaturalView::LeafNaturalView(LeafNaturalViewContext* context, ModifierObject&& modifier,
                                 ViewTraits traits, ZXEnvironmentObject environment)
    : NaturalView(context, traits, std::move(modifier), std::move(environment)) {}

// A leaf has no children to consult, so the constraints alone decide its size.
MeasureResult LeafNaturalView::PerformMeasure(Measurables*, const Constraints& constraints) {
  return PerformMeasure(constraints);
}

double LeafNaturalView::PerformMeasureNegotiation(Measurables*, NegotiationMode mode, double size) {
  return PerformMeasureNegotiation(mode, size);
}

ContentableNaturalView::ContentableNaturalView(ModifierObject&& modifier,
                                               std::function<void()> content,
                                               ZXEnvironmentObject environment)
    : ContentableNaturalView(new ContentableNaturalViewContext, std::move(modifier),
                             std::move(content), std::move(environment)) {}

ContentableNaturalView::ContentableNaturalView(ContentableNaturalViewContext* context,
                                               ModifierObject&& modifier,
                                               std::function<void()> content,
                                               ZXEnvironmentObject environment)
    : NaturalView(context, ViewTraits::kContentable, std::move(modifier), std::move(environment)) {
  // An empty function leaves the context's content null, which ConstructContentView takes as
  // nothing to build.
  if (content) context->content = std::make_unique<std::function<void()>>(std::move(content));
}

void ContentableNaturalView::OnCreate() {
  View::OnCreate();
  PerformConstructContent();
}

void ContentableNaturalView::PerformConstructContent() {
  // Watches the lifetime across the build, since calling the hook below on a freed view would be a
  // use after free.
  const base::Lifetime::Scope alive(view_context().lifetime);
  ConstructContentView();
  if (alive) OnContentViewConstructed();
}

void ContentableNaturalView::ConstructContentView() {
  // The content may free this view, and the context that holds the function, while it runs.
  auto& context = static_cast<ContentableNaturalViewContext&>(view_context());
  // Null either because no function was given or because a build is already running and has taken
  // it out, so a nested call ends here.
  if (!context.content) return;
  // A local owner keeps the function object alive while it executes, even if the context goes
  // away.
  base::OwnedPtr<std::function<void()>> content = std::move(context.content);
  const base::Lifetime::Scope alive(context.lifetime);
  ConstructContent(*content);
  // Put back so that the content can be built again later; if the context is gone, the function
  // dies with this local instead.
  if (alive) context.content = std::move(content);
}

void ContentableNaturalView::PerformDraw(Canvas&, Rect) {}

SingleChildNaturalView::SingleChildNaturalView(ModifierObject&& modifier,
                                               std::function<void()> content,
                                               ZXEnvironmentObject environment)
    : SingleChildNaturalView(new SingleChildNaturalViewContext, std::move(modifier),
                             std::move(content), std::move(environment)) {}

SingleChildNaturalView::SingleChildNaturalView(SingleChildNaturalViewContext* context,
                                               ModifierObject&& modifier,
                                               std::function<void()> content,
                                               ZXEnvironmentObject environment)
    : ContentableNaturalView(context, std::move(modifier), std::move(content),
                             std::move(environment)) {}

void SingleChildNaturalView::OnContentViewConstructed() { AssertNoMoreThanOneChild(); }

// Only logs: surplus children stay in the tree. With three children, the measuring below still
// hands on just the one at index 0.
void SingleChildNaturalView::AssertNoMoreThanOneChild() const {
  if (GetChildrenCount() > 1) {
    KLOG(kError) << "warning:virtual view can have no more than one child, please check!";
  }
}

MeasureResult SingleChildNaturalView::PerformMeasure(Measurables* children,
                                                     const Constraints& constraints) {
  if (Measurable* child = children->Get(0)) return PerformMeasure(child, constraints);
  // Without a child the view shrinks to its minimum: constraints with min_width 40 and min_height
  // 20 give a 40 by 20 layout.
  return Layout(constraints.min_width, constraints.min_height);
}

double SingleChildNaturalView::PerformMeasureNegotiation(Measurables* children,
                                                         NegotiationMode mode, double size) {
  if (Measurable* child = children->Get(0)) return PerformMeasureNegotiation(child, mode, size);
  // A question asked aside reaches every slot, also one that is empty by intent.
  const Owner* tree_owner = owner();
  // An empty slot is logged only in an ordinary negotiation or when there is no owner; the answer
  // is 0 either way.
  if (!tree_owner || !tree_owner->IsNegotiatingAside()) {
    KLOG(kError) << "waring: SingleChildNaturalView should have exactly one child";
  }
  return 0;
}

double SingleChildNaturalView::PerformMeasureNegotiation(Measurable* child, NegotiationMode mode,
                                                         double size) {
  // Negotiation reuses PerformMeasure on a wrapped child, so the size it answers follows the same
  // rules as the real measuring.
  return DefaultNegotiationMeasurable::Wrap(child, mode)
      .MeasureNegotiation(size, [this](Measurable* negotiating, const Constraints& constraints) {
        return PerformMeasure(negotiating, constraints);
      });
}

}  // namespace zxui
