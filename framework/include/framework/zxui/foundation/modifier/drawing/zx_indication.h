#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/modifier/zx_draw_modifier_element.h"

namespace zxui {

class InteractionSource;

// Paints the feedback of one view.
class IndicationInstance {
 public:
  using DrawContent = std::function<void(Canvas&, Rect)>;

  virtual ~IndicationInstance();

  // Paints the feedback for `state`. The view's content shows only if this calls `draw_content`.
  virtual void Draw(Canvas& canvas, Rect bounds, const Variant& state,
                    DrawContent draw_content) = 0;

  // A new handle on the state.
  ZXObservableObject ObtainProperty() const { return state_.Clone(); }

 protected:
  // Every new value of `state` draws the view again.
  explicit IndicationInstance(ZXObservableObject state);

 private:
  ZXObservableObject state_;
};

// The look of the feedback for presses, hovering and focus. Put one into the environment, as an
// `Indication`, to give it to all clickable views below.
class Indication {
 public:
  virtual ~Indication();

  // That of the view being built, which lives as long as the environment that holds it, or else
  // one that paints nothing.
  static Indication& Current();

  virtual std::unique_ptr<IndicationInstance> CreateInstance(
      std::shared_ptr<InteractionSource> source) = 0;
};

// Gives no feedback.
class NoOpIndication : public Indication {
 public:
  std::unique_ptr<IndicationInstance> CreateInstance(
      std::shared_ptr<InteractionSource> source) override;
};

// Draws what lies inside it through an instance.
class IndicationModifierElement : public DrawModifierElement {
 public:
  // With a null instance only the content is drawn.
  explicit IndicationModifierElement(std::unique_ptr<IndicationInstance> instance);

  void DrawIndication(Canvas& canvas, Rect bounds, const DrawFunction& content);

 private:
  std::unique_ptr<IndicationInstance> instance_;
};

}  // namespace zxui
