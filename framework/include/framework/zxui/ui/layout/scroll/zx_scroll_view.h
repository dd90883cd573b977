#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/zxui/foundation/scroll/zx_fling_behaviour.h"
#include "framework/zxui/foundation/scroll/zx_scroll_callbacks.h"
#include "framework/zxui/foundation/scroll/zx_scroll_types.h"
#include "framework/zxui/foundation/view/zx_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

// The modifier of the scroll views. It applies to the viewport, not to the content.
class ScrollViewModifier : public ModifierT<ScrollViewModifier> {
 public:
  KELMAR_MODIFIER_HOST(ScrollViewModifier);

  // `kAuto` by default.
  ScrollViewModifier ScrollbarMode(const ZXValue<zxui::ScrollbarMode>& mode) &&;
};

}  // namespace zxui

// Shows content that is longer than the view, and scrolls it by wheel, drag, fling, scrollbar and
// bring-into-view requests. All of the content is built: for long lists see `ZXLazyColumn`. A null
// `fling` stands for `FlingBehaviour::Default()`, as does a call without one, which spares the
// caller a pointer to make and destroy.
zxui::View& ZXVerticalScrollView(zxui::ScrollViewModifier&& modifier,
                                 std::function<void()> content);
zxui::View& ZXVerticalScrollView(zxui::ScrollViewModifier&& modifier, std::function<void()> content,
                                 std::unique_ptr<zxui::FlingBehaviour> fling,
                                 ZXEnvironmentObject environment = {});
zxui::View& ZXVerticalScrollView(std::function<void()> content);
zxui::View& ZXVerticalScrollView(std::function<void()> content,
                                 std::unique_ptr<zxui::FlingBehaviour> fling,
                                 ZXEnvironmentObject environment = {});
zxui::View& ZXHorizontalScrollView(zxui::ScrollViewModifier&& modifier,
                                   std::function<void()> content);
zxui::View& ZXHorizontalScrollView(zxui::ScrollViewModifier&& modifier,
                                   std::function<void()> content,
                                   std::unique_ptr<zxui::FlingBehaviour> fling,
                                   ZXEnvironmentObject environment = {});
zxui::View& ZXHorizontalScrollView(std::function<void()> content);
zxui::View& ZXHorizontalScrollView(std::function<void()> content,
                                   std::unique_ptr<zxui::FlingBehaviour> fling,
                                   ZXEnvironmentObject environment = {});

// The input half of a scroll view, for content that moves itself: it clips, takes part in nested
// scrolling and reports every step to `callbacks`. `name` labels it in the pointer trace.
zxui::View& ZXScrollDetectorView(std::string name, zxui::ScrollOrientation orientation,
                                 zxui::ScrollViewModifier&& modifier, std::function<void()> content,
                                 std::unique_ptr<zxui::FlingBehaviour> fling,
                                 zxui::ScrollCallbacks callbacks,
                                 ZXEnvironmentObject environment = {});
