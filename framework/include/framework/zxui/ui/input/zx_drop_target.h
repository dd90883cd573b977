#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/zxui/foundation/view/zx_concrete_view.h"
#include "framework/zxui/ui/builder/zx_enable_builder.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

// One dropped item. The variant form is {"uri", "mine_type"}, spelled so.
struct DataFlavor {
  static DataFlavor From(const Variant& variant);
  Variant ToVariant() const;
  bool operator==(const DataFlavor&) const = default;

  std::string uri;  // For a local file, its path.
  std::string mime_type;
};

// All that was dropped, in order. The variant form is an array.
struct DropTargetDetails {
  static DropTargetDetails From(const Variant& variant);
  Variant ToVariant() const;
  bool operator==(const DropTargetDetails&) const = default;

  std::vector<DataFlavor> flavors;
};

// A drag has come into the target.
struct DropEnterEvent {
  static DropEnterEvent From(const Variant&, View* view) { return {view}; }
  View* view = nullptr;
};

// A drag has moved within the target.
struct DropMoveEvent {
  static DropMoveEvent From(const Variant&, View* view) { return {view}; }
  View* view = nullptr;
};

// A drag has left the target without a drop.
struct DropExitEvent {
  static DropExitEvent From(const Variant&, View* view) { return {view}; }
  View* view = nullptr;
};

// Something was dropped on the target.
struct DropDownEvent {
  static DropDownEvent From(const Variant& params, View* view);
  View* view = nullptr;
  DropTargetDetails details;
};

// The modifier of `ZXDropTarget`.
class DropTargetModifier : public ModifierT<DropTargetModifier>,
                           public EnableModifierT<DropTargetModifier> {
 public:
  KELMAR_MODIFIER_HOST(DropTargetModifier);
};

// A container that takes what the user drags in from the desktop.
class DropTarget : public ContentableConcreteView {
 public:
  DropTarget(DropTargetModifier&& modifier, std::function<void()> content,
             ZXEnvironmentObject environment);

  // Each adds a handler, whose answer is the event's result. A drop ends a drag without an exit.
  DropTarget& OnDropEnter(std::function<bool(const DropEnterEvent&)> handler);
  DropTarget& OnDropMove(std::function<bool(const DropMoveEvent&)> handler);
  DropTarget& OnDropExit(std::function<bool(const DropExitEvent&)> handler);
  DropTarget& OnDropDown(std::function<bool(const DropDownEvent&)> handler);
};

}  // namespace zxui

// Makes a drop target around `content`; add the handlers to the result.
zxui::DropTarget& ZXDropTarget(zxui::DropTargetModifier modifier, std::function<void()> content,
                               ZXEnvironmentObject environment = {});
zxui::DropTarget& ZXDropTarget(std::function<void()> content, ZXEnvironmentObject environment = {});
