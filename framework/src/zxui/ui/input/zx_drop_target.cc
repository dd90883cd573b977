#include "framework/zxui/ui/input/zx_drop_target.h"

#include <utility>

namespace zxui {

DataFlavor DataFlavor::From(const Variant& variant) {
  return {variant["uri"].AsStr(), variant["mine_type"].AsStr()};
}

Variant DataFlavor::ToVariant() const { return VariantMap{{"uri", uri}, {"mine_type", mime_type}}; }

DropTargetDetails DropTargetDetails::From(const Variant& variant) {
  return {ZXFromVariant<std::vector<DataFlavor>>(variant)};
}

Variant DropTargetDetails::ToVariant() const { return ZXToVariant(flavors); }

DropDownEvent DropDownEvent::From(const Variant& params, View* view) {
  return {view, DropTargetDetails::From(params["details"])};
}

KELMAR_DEFINE_MODIFIER_HOST(DropTargetModifier);

DropTarget::DropTarget(DropTargetModifier&& modifier, std::function<void()> content,
                       ZXEnvironmentObject environment)
    : ContentableConcreteView("system.drop_target", std::move(modifier), std::move(content),
                              std::move(environment)) {}

DropTarget& DropTarget::OnDropEnter(std::function<bool(const DropEnterEvent&)> handler) {
  OnEventT(ViewEvent::kDropEnter, std::move(handler));
  return *this;
}

DropTarget& DropTarget::OnDropMove(std::function<bool(const DropMoveEvent&)> handler) {
  OnEventT(ViewEvent::kDropMove, std::move(handler));
  return *this;
}

DropTarget& DropTarget::OnDropExit(std::function<bool(const DropExitEvent&)> handler) {
  OnEventT(ViewEvent::kDropExit, std::move(handler));
  return *this;
}

DropTarget& DropTarget::OnDropDown(std::function<bool(const DropDownEvent&)> handler) {
  OnEventT(ViewEvent::kDropDown, std::move(handler));
  return *this;
}

}  // namespace zxui

using namespace zxui;

DropTarget& ZXDropTarget(DropTargetModifier modifier, std::function<void()> content,
                         ZXEnvironmentObject environment) {
  return ZXMake<DropTarget>(std::move(modifier), std::move(content), std::move(environment));
}

DropTarget& ZXDropTarget(std::function<void()> content, ZXEnvironmentObject environment) {
  return ZXDropTarget(DropTargetModifier(), std::move(content), std::move(environment));
}
