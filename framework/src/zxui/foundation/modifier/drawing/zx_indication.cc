/*
 * Lets an instance draw around a view's content: the element takes its property from the instance,
 * and at each draw passes it the current value with a callback that draws the content. The no-op
 * instance just calls that callback, and stands in where no instance is given.
 */
#include "framework/zxui/foundation/modifier/drawing/zx_indication.h"

#include <utility>

#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/view/zx_view.h"

namespace zxui {
namespace {

class NoOpIndicationInstance final : public IndicationInstance {
 public:
  NoOpIndicationInstance() : IndicationInstance(Variant()) {}

  void Draw(Canvas& canvas, Rect bounds, const Variant&, DrawContent draw_content) override {
    draw_content(canvas, bounds);
  }
};

}  // namespace

IndicationInstance::IndicationInstance(ZXObservableObject state) : state_(std::move(state)) {}
IndicationInstance::~IndicationInstance() = default;

Indication::~Indication() = default;

Indication& Indication::Current() {
  // Static, so that the reference returned here outlives the call.
  static NoOpIndication none;
  const View* view = Scope<View>::Current();
  const std::shared_ptr<Indication> provided = view ? view->EnvironmentGet<Indication>() : nullptr;
  return provided ? *provided : none;
}

std::unique_ptr<IndicationInstance> NoOpIndication::CreateInstance(
    std::shared_ptr<InteractionSource> /*source*/) {
  return std::make_unique<NoOpIndicationInstance>();
}

IndicationModifierElement::IndicationModifierElement(std::unique_ptr<IndicationInstance> instance)
    : DrawModifierElement("indication", ZXObservableObject(),
                          std::bind_front(&IndicationModifierElement::DrawIndication, this)),
      instance_(instance ? std::move(instance) : std::make_unique<NoOpIndicationInstance>()) {
  // Assigned in the body, because instance_ is constructed after the base class that takes the
  // property.
  property() = instance_->ObtainProperty();
}

void IndicationModifierElement::DrawIndication(Canvas& canvas, Rect bounds,
                                               const DrawFunction& content) {
  const Variant state = property().Value();
  // Instance and content get the same copy of the state. The lambda refers to locals, so it must
  // not be called after this method returns.
  instance_->Draw(canvas, bounds, state,
                  [&](Canvas& target, Rect rect) { content(target, rect, state); });
}

}  // namespace zxui
