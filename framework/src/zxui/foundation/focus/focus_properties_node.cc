#include "zxui/foundation/focus/focus_properties_node.h"

namespace zxui {
namespace {

Variant OuterOverridesOwn(const ZXObservableObject::Values& own_and_outer) {
  return FocusProperties::From(*own_and_outer[1])
      .Override(FocusProperties::From(*own_and_outer[0]))
      .ToVariant();
}

}  // namespace

void FocusPropertiesNode::SetParent(std::shared_ptr<FocusPropertiesNode> parent) {
  effective_ = parent
                   ? ZXObservableObject::Zip({own_.Clone(), std::move(parent)}, &OuterOverridesOwn)
                   : own_.Clone();
  effective_.AsObserver([this](const Variant& record) { NotifyObservers(Variant(record)); },
                        /*notify_now=*/true);
}

const Variant& FocusPropertiesNode::Value() {
  return effective_ ? effective_.Value() : Variant::EmptyVariant();
}

}  // namespace zxui
