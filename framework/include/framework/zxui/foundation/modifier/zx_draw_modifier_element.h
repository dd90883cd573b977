#pragma once

#include <functional>

#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/foundation/modifier/zx_modifier_element.h"

namespace zxui {

class Canvas;
class RenderLayer;

// Paints within the given bounds; the variant is the current value of the element.
using DrawFunction = std::function<void(Canvas&, Rect, const Variant&)>;
// Paints an element and calls `content`, at the right moment, to paint what lies inside it.
using DrawWithContentFunction = std::function<void(Canvas&, Rect, const DrawFunction& content)>;

// The data of a DrawModifierElement; a subclass that keeps more extends it.
class DrawModifierElementContext : public ModifierElementContext {
 public:
  ModifierElementContext* Clone() const override;

  DrawWithContentFunction draw_with_content;
};

// The data of the elements that paint on one side of their content only. Their order is in their
// class, so they keep no function: every background and border has one of these.
class DrawBeforeModifierElementContext : public ModifierElementContext {
 public:
  ModifierElementContext* Clone() const override;
};
class DrawBehindModifierElementContext : public ModifierElementContext {
 public:
  ModifierElementContext* Clone() const override;
};

// An element that paints on its view's layer. A new value of its property repaints that layer and
// measures nothing.
class DrawModifierElement : public ModifierElement {
 public:
  // With an empty `draw` only the content is painted.
  DrawModifierElement(const char* name, ZXObservableObject&& value, DrawWithContentFunction draw,
                      DrawModifierElementContext* context = nullptr);

  void DrawWithContent(Canvas& canvas, Rect bounds, const DrawFunction& content);
  // The same for a content that ignores the value that it is given, as a view's own draw chain
  // does: an element that keeps its constant value in a form of its own then makes no variant.
  void DrawWithValueIgnoringContent(Canvas& canvas, Rect bounds, const DrawFunction& content);

  // Told by the view of each new value of the property, before it draws again. An element that
  // keeps what it read of the value forgets it here.
  virtual void OnValueChanged() {}
  // Whether what the element last recorded into `layer` can take its new value in place, as the
  // new value changes only the colour of that drawing; otherwise `layer` must be recorded again.
  // Called after OnValueChanged().
  virtual bool CanRecolorRecording(const RenderLayer& /*layer*/) const { return false; }
  // Gives what the element last recorded into `layer` its current colour in place, if it can take
  // one, as the layer's refresh does for a layer marked recoloured. Returns false only where it
  // could not, and `layer` must be recorded again.
  virtual bool RecolorRecording(RenderLayer& /*layer*/) { return true; }

  // Whether the element draws only by the bounds that it is given, the same wherever they lie, so
  // that it may draw into a layer that its view shares with others.
  virtual bool DrawsByBoundsAlone() const { return false; }
  // Whether the element, with the value that it last drew, paints only plain fills inside the
  // bounds that it is given, whatever their size, and its content inside them too. Until it has
  // drawn a value, it does not.
  virtual bool FillsWithinBounds() const { return false; }
  // The same for bounds of `size` alone, for an element that stays inside only those large enough.
  virtual bool FillsWithin(const ZXPSize& /*size*/) const { return FillsWithinBounds(); }

 protected:
  // For a subclass that paints around its content by DrawAround; it owns `context`.
  DrawModifierElement(const char* name, ZXObservableObject&& value, ModifierElementContext* context,
                      uint64_t flags = kNoFlags);
  // The same, with a name that the kind keeps for all its elements.
  DrawModifierElement(ModifierElementName name, ZXObservableObject&& value,
                      ModifierElementContext* context);

  // Paints the element and calls `content`. By default through the function that the element was
  // made with.
  virtual void DrawAround(Canvas& canvas, Rect bounds, const DrawFunction& content);

  // The current value, as the content is given it. A value that is still to be made is not, as
  // only a content that ignores it can be drawn before it is made.
  const Variant& ValueForContent() const;
};

// Paints in front of the content.
class DrawBeforeModifierElement : public DrawModifierElement {
 public:
  DrawBeforeModifierElement(const char* name, ZXObservableObject&& value,
                            DrawBeforeModifierElementContext* context = nullptr,
                            uint64_t flags = kNoFlags);

  virtual void Draw(Canvas& canvas, Rect bounds) = 0;

 protected:
  void DrawAround(Canvas& canvas, Rect bounds, const DrawFunction& content) final;
};

// Paints behind the content.
class DrawBehindModifierElement : public DrawModifierElement {
 public:
  DrawBehindModifierElement(const char* name, ZXObservableObject&& value,
                            DrawBehindModifierElementContext* context = nullptr);

  virtual void Draw(Canvas& canvas, Rect bounds) = 0;

 protected:
  // With a name that the kind keeps for all its elements.
  DrawBehindModifierElement(ModifierElementName name, ZXObservableObject&& value,
                            DrawBehindModifierElementContext* context);

  void DrawAround(Canvas& canvas, Rect bounds, const DrawFunction& content) final;
};

// Paints in front of the content with a function.
class SimpleDrawBeforeModifierElement : public DrawBeforeModifierElement {
 public:
  SimpleDrawBeforeModifierElement(const char* name, ZXObservableObject&& value, DrawFunction draw);

  void Draw(Canvas& canvas, Rect bounds) override;
};

// Paints behind the content with a function.
class SimpleDrawBehindModifierElement : public DrawBehindModifierElement {
 public:
  SimpleDrawBehindModifierElement(const char* name, ZXObservableObject&& value, DrawFunction draw);

  void Draw(Canvas& canvas, Rect bounds) override;
};

}  // namespace zxui
