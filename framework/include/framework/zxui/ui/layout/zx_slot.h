#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/zxui/foundation/reactive/zx_environment_object.h"

namespace zxui {

// Puts views into the named slots of a slot layout, and takes them out again. An unknown name is
// logged and changes nothing. GUI thread only.
//
//   ZXSlotLayout(controller, [] { ZXRow([] { Title(); ZXSlot("tools"); }); });
//   controller->Insert("tools", [] { return &SearchButton(); });
class SlotController {
 public:
  static std::shared_ptr<SlotController> Create();

  virtual ~SlotController() = default;

  // Puts the view that `builder` makes after those that are in the slot already.
  virtual void Insert(const std::string& name, std::function<View*()> builder) = 0;
  // The same for a view that has no parent.
  virtual void Attach(const std::string& name, View* view) = 0;
  // Takes the view out of the tree; the caller owns it from then on.
  virtual void Detach(const std::string& name, View* view) = 0;
};

}  // namespace zxui

// Builds `content`, whose slots `controller` serves from now on in place of any earlier ones.
zxui::View& ZXSlotLayout(std::shared_ptr<zxui::SlotController> controller,
                         std::function<void()> content, ZXEnvironmentObject environment = {});

// Marks a place among the children of the view being built, somewhere inside a slot layout. The
// slot takes no room while it is empty, and ends when that view is unmounted.
void ZXSlot(std::string name);
