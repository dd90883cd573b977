// The leaf and the contentable concrete view.

#include <algorithm>
#include <cstddef>
#include <utility>

#include "framework/zxui/foundation/view/zx_concrete_view.h"
#include "framework/zxui/foundation/view/zx_view_context.h"
#include "zxui/foundation/view/zx_concrete_view_modifier.h"
#include "zxui/foundation/view/zx_stacked_children.h"

namespace zxui {

LeafConcreteView::LeafConcreteView(const char* type, ModifierObject&& modifier,
                                   ZXEnvironmentObject environment, unsigned flags)
    : LeafConcreteView(new LeafConcreteViewContext, type, std::move(modifier),
                       std::move(environment), flags) {}

// Takes the context from outside so that a subclass can supply one with more state.
LeafConcreteView::LeafConcreteView(LeafConcreteViewContext* context, const char* type,
                                   ModifierObject&& modifier, ZXEnvironmentObject environment,
                                   unsigned flags)
    : ConcreteView(context, ViewTraits::kNone, type, std::move(modifier), std::move(environment),
                   flags) {}

// Wraps a native view that exists already: it is adopted on creation, and this view does not
// destroy it.
LeafConcreteView::LeafConcreteView(LeafConcreteViewContext* context, NativeView* native_view,
                                   ModifierObject&& modifier, ZXEnvironmentObject environment)
    : ConcreteView(context, ViewTraits::kNone, native_view, std::move(modifier),
                   std::move(environment)) {}

// A hint to load the native view into the cache ahead of `PerformMeasure`; it changes no state and
// may be left out without changing a result.
void LeafConcreteView::ExpectMeasure() const {
  // Its measure begins with the first few lines of the object: the table of its functions and
  // the state that answers for the size.
  constexpr size_t kLines = 4;
  constexpr size_t kLine = 64;
  if (const auto* native_view = reinterpret_cast<const char*>(GetNativeView())) {
    // Touches offsets 0, 64, 128 and 192, thus 256 bytes. A prefetch does not fault, so a smaller
    // object does no harm.
    for (size_t line = 0; line < kLines; ++line) __builtin_prefetch(native_view + line * kLine);
  }
}

// The native view alone decides the size, within the constraints it is given. The zeros stand if
// there is none, and the view then takes up no room.
MeasureResult LeafConcreteView::PerformMeasure(Measurables*, const Constraints& constraints) {
  double width = 0;
  double height = 0;
  if (NativeView* native_view = GetNativeView()) {
    native_view->MeasureWithin(constraints, width, height);
  }
  return Layout(width, height);
}

// The mode crosses to the native side as a plain number, so its enumerator values are part of that
// interface. Without a native view the answer is 0.
double LeafConcreteView::PerformMeasureNegotiation(Measurables*, NegotiationMode mode,
                                                   double size) {
  double answer = 0;
  if (NativeView* native_view = GetNativeView()) {
    native_view->MeasureNegotiation(static_cast<uint32_t>(mode), size, answer);
  }
  return answer;
}

ContentableConcreteView::ContentableConcreteView(const char* type, ModifierObject&& modifier,
                                                 std::function<void()> content,
                                                 ZXEnvironmentObject environment)
    : ContentableConcreteView(new ContentableConcreteViewContext, type, std::move(modifier),
                              std::move(content), std::move(environment)) {}

// The base constructor turns native semantics on where the property is absent. A view with content
// wants it off by default, so that default must be in the modifier before the base sees it.
ContentableConcreteView::ContentableConcreteView(ContentableConcreteViewContext* context,
                                                 const char* type, ModifierObject&& modifier,
                                                 std::function<void()> content,
                                                 ZXEnvironmentObject environment)
    : ConcreteView(context, ViewTraits::kContentable, type,
                   WithNativeSemanticsDefault(std::move(modifier), false), std::move(environment)) {
  // Only stored here; the content is built in `OnCreate`, once the native view can receive
  // children.
  context->content = std::move(content);
}

// Adopts the given native view as the container of the content. The caller's other traits are kept
// beside the contentable one.
ContentableConcreteView::ContentableConcreteView(ContentableConcreteViewContext* context,
                                                 ViewTraits traits, NativeView* native_view,
                                                 ModifierObject&& modifier,
                                                 std::function<void()> content,
                                                 ZXEnvironmentObject environment)
    : ConcreteView(context, traits.MoveWithSet(ViewTraits::kContentable), native_view,
                   WithNativeSemanticsDefault(std::move(modifier), false), std::move(environment)) {
  context->content = std::move(content);
}

// The children's native views must go before the one they are in.
ContentableConcreteView::~ContentableConcreteView() { RemoveAllChildren(); }

// The order matters: children created by the content look up this view's native view as their
// parent, so it has to exist first.
void ContentableConcreteView::OnCreate() {
  ConcreteView::OnCreate();
  ConstructContentView();
}

void ContentableConcreteView::ConstructContentView() {
  // The content is the caller's code and may destroy this view, so the weak reference is checked
  // before another member is used.
  const auto self = AsWeak();
  ConstructContent(static_cast<ContentableConcreteViewContext&>(view_context()).content);
  if (self) OnContentConstructed();
}

// The children decide the size and the minimum constraints raise it: with a minimum width of 100,
// children 80 wide give 100 and children 140 wide give 140. The native view is then told that
// size.
MeasureResult ContentableConcreteView::PerformMeasure(Measurables* children,
                                                      const Constraints& constraints) {
  StackedChildren stack(*children, constraints);
  const double width = std::max(constraints.min_width, stack.width());
  const double height = std::max(constraints.min_height, stack.height());
  MeasureNativeView(width, height);
  return std::move(stack).ToResult(width, height);
}

// The size is already settled, so the constraints leave the native view no choice and its answer
// is ignored. The call is still needed to let it know its size.
void ContentableConcreteView::MeasureNativeView(double width, double height) {
  if (NativeView* native_view = GetNativeView()) {
    Variant unused(VariantType::kMap);
    native_view->Measure(Constraints::FixedSize(width, height).ToVariant(), unused);
  }
}

// The children share the space as a stack, so the largest answer counts and not the sum: 40 and 90
// give 90. Without children it is 0. The native view is not asked.
double ContentableConcreteView::PerformMeasureNegotiation(Measurables* children,
                                                          NegotiationMode mode, double size) {
  double largest = 0;
  children->ForEach([&](Measurable* child) {
    largest = std::max(largest, child->MeasureNegotiation(mode, size));
  });
  return largest;
}

}  // namespace zxui
