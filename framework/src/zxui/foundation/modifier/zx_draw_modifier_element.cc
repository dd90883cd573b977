/*
 * Paints an element's own drawing around its content. DrawWithContent and
 * DrawWithValueIgnoringContent both lead to DrawAround, which the subclasses override to fix the
 * order of painting. The drawing functions live in the element's context, so each context's Clone
 * has to carry them along. An element's value may be deferred, and the two entry points differ in
 * whether they have it made for the content.
 */
#include "framework/zxui/foundation/modifier/zx_draw_modifier_element.h"

#include <utility>

namespace zxui {
namespace {

// Holds the draw function in the context, where cloning can reach it, for either of the two base
// contexts.
template <typename Base>
class SimpleDrawContext : public Base {
 public:
  explicit SimpleDrawContext(DrawFunction draw) : draw_(std::move(draw)) {}

  // Overridden because the Clone of Base would yield a plain Base without the function. Base::Copy
  // then brings over what the base classes keep.
  ModifierElementContext* Clone() const override {
    auto* clone = new SimpleDrawContext(draw_);
    Base::Copy(this, clone);
    return clone;
  }

  void Draw(Canvas& canvas, Rect bounds, const Variant& value) const {
    // An empty function is allowed and paints nothing.
    if (draw_) draw_(canvas, bounds, value);
  }

 private:
  DrawFunction draw_;
};

using SimpleDrawBeforeModifierElementContext = SimpleDrawContext<DrawBeforeModifierElementContext>;
using SimpleDrawBehindModifierElementContext = SimpleDrawContext<DrawBehindModifierElementContext>;

}  // namespace

ModifierElementContext* DrawModifierElementContext::Clone() const {
  auto* clone = CloneAs<DrawModifierElementContext>();
  // Copied by hand after CloneAs; a field added to this context needs the same treatment.
  clone->draw_with_content = draw_with_content;
  return clone;
}

ModifierElementContext* DrawBeforeModifierElementContext::Clone() const {
  return CloneAs<DrawBeforeModifierElementContext>();
}

ModifierElementContext* DrawBehindModifierElementContext::Clone() const {
  return CloneAs<DrawBehindModifierElementContext>();
}

DrawModifierElement::DrawModifierElement(const char* name, ZXObservableObject&& value,
                                         DrawWithContentFunction draw,
                                         DrawModifierElementContext* context)
    : DrawModifierElement(name, std::move(value),
                          static_cast<ModifierElementContext*>(
                              context ? context : new DrawModifierElementContext)) {
  // Set on a supplied context too, so whatever function that context held is replaced, even by an
  // empty one.
  element_context<DrawModifierElementContext>()->draw_with_content = std::move(draw);
}

DrawModifierElement::DrawModifierElement(const char* name, ZXObservableObject&& value,
                                         ModifierElementContext* context, uint64_t flags)
    : ModifierElement(kDrawElement, flags, name, std::move(value), context) {
  MarkOfItsTypeClass();
}

DrawModifierElement::DrawModifierElement(ModifierElementName name, ZXObservableObject&& value,
                                         ModifierElementContext* context)
    : ModifierElement(kDrawElement, kNoFlags, std::move(name), std::move(value), context) {
  MarkOfItsTypeClass();
}

void DrawModifierElement::DrawWithContent(Canvas& canvas, Rect bounds,
                                          const DrawFunction& content) {
  // DrawAround reads the context unchecked, so both entry points must stop here when there is
  // none.
  if (IsContextNull()) return;
  // Any other content may read the value, which is made for it.
  if (IsPropertyDeferred()) property();
  DrawAround(canvas, bounds, content);
}

// For content that does not look at its value argument. A deferred value is not built on the
// content's behalf, and the content may receive an empty variant in its place.
void DrawModifierElement::DrawWithValueIgnoringContent(Canvas& canvas, Rect bounds,
                                                       const DrawFunction& content) {
  if (!IsContextNull()) DrawAround(canvas, bounds, content);
}

void DrawModifierElement::DrawAround(Canvas& canvas, Rect bounds, const DrawFunction& content) {
  // A custom function receives the content and decides whether, when and how often to draw it.
  // Without one, the content is drawn alone.
  if (const auto& draw = element_context<DrawModifierElementContext>()->draw_with_content) {
    draw(canvas, bounds, content);
  } else {
    content(canvas, bounds, ValueForContent());
  }
}

const Variant& DrawModifierElement::ValueForContent() const {
  // Static, because the method returns a reference that has to outlive the call.
  static const Variant kUnread;
  return IsPropertyDeferred() ? kUnread : property().Value();
}

DrawBeforeModifierElement::DrawBeforeModifierElement(const char* name, ZXObservableObject&& value,
                                                     DrawBeforeModifierElementContext* context,
                                                     uint64_t flags)
    : DrawModifierElement(name, std::move(value),
                          static_cast<ModifierElementContext*>(
                              context ? context : new DrawBeforeModifierElementContext),
                          flags) {}

void DrawBeforeModifierElement::DrawAround(Canvas& canvas, Rect bounds,
                                           const DrawFunction& content) {
  // The content goes first, so that this element's drawing ends up on top of it.
  content(canvas, bounds, ValueForContent());
  Draw(canvas, bounds);
}

DrawBehindModifierElement::DrawBehindModifierElement(const char* name, ZXObservableObject&& value,
                                                     DrawBehindModifierElementContext* context)
    : DrawModifierElement(name, std::move(value),
                          static_cast<ModifierElementContext*>(
                              context ? context : new DrawBehindModifierElementContext)) {}

DrawBehindModifierElement::DrawBehindModifierElement(ModifierElementName name,
                                                     ZXObservableObject&& value,
                                                     DrawBehindModifierElementContext* context)
    : DrawModifierElement(std::move(name), std::move(value),
                          static_cast<ModifierElementContext*>(
                              context ? context : new DrawBehindModifierElementContext)) {}

void DrawBehindModifierElement::DrawAround(Canvas& canvas, Rect bounds,
                                           const DrawFunction& content) {
  // Drawn first, so that the content covers it.
  Draw(canvas, bounds);
  content(canvas, bounds, ValueForContent());
}

SimpleDrawBeforeModifierElement::SimpleDrawBeforeModifierElement(const char* name,
                                                                 ZXObservableObject&& value,
                                                                 DrawFunction draw)
    : DrawBeforeModifierElement(name, std::move(value),
                                new SimpleDrawBeforeModifierElementContext(std::move(draw))) {}

// The context type asked for matches the one created in the constructor. Reading the property here
// builds a deferred value, even when the drawing came in through DrawWithValueIgnoringContent.
void SimpleDrawBeforeModifierElement::Draw(Canvas& canvas, Rect bounds) {
  if (const auto* context = element_context<SimpleDrawBeforeModifierElementContext>()) {
    context->Draw(canvas, bounds, property().Value());
  }
}

SimpleDrawBehindModifierElement::SimpleDrawBehindModifierElement(const char* name,
                                                                 ZXObservableObject&& value,
                                                                 DrawFunction draw)
    : DrawBehindModifierElement(name, std::move(value),
                                new SimpleDrawBehindModifierElementContext(std::move(draw))) {}

// Runs ahead of the content, so a deferred value is already built by the time ValueForContent is
// called.
void SimpleDrawBehindModifierElement::Draw(Canvas& canvas, Rect bounds) {
  if (const auto* context = element_context<SimpleDrawBehindModifierElementContext>()) {
    context->Draw(canvas, bounds, property().Value());
  }
}

}  // namespace zxui
