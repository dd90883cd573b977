#pragma once

#include <functional>

#include "framework/zxui/foundation/view/zx_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

// Parts of a frameless window's content that act as its title bar.

// What a `ZXWindowDraggableArea` is made with; all of it is optional.
struct ZXWindowDraggableAreaArgs {
  // The platform's area does not hand a press on to its event filters a second time.
  ZXValue<bool> ignore_pointer_consumed = false;
  // The area also moves a window that is not resizable, and a double click maximizes or restores.
  ZXValue<bool> titlebar_like = false;
  // When set, the platform moves nothing and the flags above do not apply: this gets each step of
  // a drag, as the pointer's previous position minus its current one.
  std::function<void(zxui::Offset)> on_drag = nullptr;
  zxui::Modifier modifier = {};
  ZXEnvironmentObject environment = {};
};

// The same for a `ZXWindowCaptionArea`.
struct ZXWindowCaptionAreaArgs {
  zxui::Modifier modifier = {};
  ZXEnvironmentObject environment = {};
};

// The user moves the window by dragging here, except from a child that takes the press, such as a
// button. The release that ends a move is no click.
zxui::View& ZXWindowDraggableArea(ZXWindowDraggableAreaArgs args, std::function<void()> content);
void ZXWindowDraggableArea(std::function<void()> content, ZXEnvironmentObject environment = {});
// A draggable area with nothing but a modifier.
zxui::View& ZXNonClientArea(zxui::Modifier modifier, std::function<void()> content,
                            ZXEnvironmentObject environment = {});

// Tells the owner of the window that the content has a caption of its own, here.
zxui::View& ZXWindowCaptionArea(ZXWindowCaptionAreaArgs args, std::function<void()> content);
void ZXWindowCaptionArea(std::function<void()> content, ZXEnvironmentObject environment = {});
