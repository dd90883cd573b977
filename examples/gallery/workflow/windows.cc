/*
 * Opens windows of several kinds from a page and docks a panel that can also float.
 * RegisterWindows ties each URI to a builder that configures a window and then creates it; the
 * buttons on the page send the same URIs to the view model with kOpen. The docking sample works
 * without a URI and keeps its button text in step with the docker through a callback.
 */
#include <cmath>

#include "framework/zxui/ui/drawing/zx_shadow.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "framework/zxui/ui/window/zx_window.h"
#include "framework/zxuiext/zx_module_runtime.h"
#include "framework/zxuiext/zx_view_model.h"
#include "framework/zxuiext/zx_window_docker.h"
#include "gallery/workflow/pages.h"

namespace gallery {
namespace {

using namespace zxui;

constexpr char kFramelessUri[] = "gallery://window/frameless";
constexpr char kCardUri[] = "gallery://window/card";
constexpr char kLegacyUri[] = "gallery://window/legacy";

// Rounds both numbers to whole ones: 459.6 and 240.2 with " × " give "460 × 240".
std::string Pair(double first, const char* separator, double second) {
  return std::to_string(std::lround(first)) + separator + std::to_string(std::lround(second));
}

void TitleBar(const std::shared_ptr<WindowStateController>& window) {
  // The caption follows the window's state rather than the clicks, so it stays right when the
  // window is maximized in some other way.
  const auto zoom_title = window->IsMaximized().Map(
      [](bool maximized) -> std::string { return maximized ? "Restore" : "Maximize"; });
  const auto zoom = [window] {
    // Reads the state at the moment of the click, so the action matches the caption shown.
    window->IsMaximized().SnapshotValue() ? window->ShowNormal() : window->Maximize();
  };
  ZXWindowDraggableArea({.titlebar_like = true, .modifier = Modifier().Background(Surface())}, [&] {
    ZXRow(Arrangement::SpacedBy(8), RowModifier().FillMaxWidth().Padding(12, 10), [&] {
      // The weight gives the title all the width that the buttons leave, which pushes them to the
      // far end of the row.
      ZXBox(BoxModifier().Then(ZXRowWeight(1.0)).Padding(4, 7),
            [&] { Label(window->Title(), 14, Ink(), /*bold=*/true); });
      Button(zoom_title, zoom);
      Button("Close", [window] { window->Close(); });
    });
  });
}

void FramelessWindow(const ext::EntryContext&) {
  const auto window = CreateSharedZXWindowStateController();
  window->SetTitle("A frameless window");
  window->SetBackground(Paper(), Shape::Rectangle(), 1, MutedInk());
  // Sets a minimum of 400 by 160 and no maximum. The initial size below must not be smaller than
  // this.
  window->SetSizeRange(ZXDSize(400, 160), ZXDSize::Invalid());
  window->Resize(ZXDSize(460, 240));

  // Combines two values, so the line is updated by a move as well as by a resize: "460 × 240 at
  // 100, 80".
  const auto geometry =
      window->Size().Zip(window->Position(), [](const ZXDSize& size, const Point& at) {
        return Pair(size.width.value, " × ", size.height.value) + " at " + Pair(at.x, ", ", at.y);
      });
  // The padding of 1 matches the border given to SetBackground; without it the title bar's
  // background would cover that border.
  ZXWindow({.state_controller = window, .modifier = Modifier().Padding(1)}, [&] {
    ZXColumn([&] {
      ZXWindowCaptionArea([&] { TitleBar(window); });
      ZXColumn(ColumnModifier().Padding(16), [&] {
        Label("Drag the title bar or an edge.");
        Label(geometry, 13, MutedInk());
      });
    });
  });
}

// Without a compositing window manager, what should be transparent is black.
void CardWindow(const ext::EntryContext&) {
  const auto window = CreateSharedZXWindowStateController();
  window->SetTitle("A card");
  window->SetBackground(Color::Transparent());
  // The window takes its size from its content, which is why no Resize follows.
  window->SetAutoFitContent(true);
  window->SetResizable(false);

  // Used for both the shadow and the card's background, so that their corners match.
  const Shape shape = Shape::RoundedRectShape(16);
  // Leaves a transparent margin for the shadow, which cannot be drawn beyond the window's edge.
  ZXWindow({.state_controller = window, .modifier = Modifier().Padding(20)}, [&] {
    ZXShadow(8, ShadowModifier().ShadowShape(shape).SpotShadowColor(Color(0x80000000)), [&] {
      // The card is not resizable, so only an area like a title bar moves it.
      ZXWindowDraggableArea(
          {.titlebar_like = true, .modifier = Modifier().Background(Paper(), shape).Padding(24)},
          [&] {
            ZXColumn(Arrangement::SpacedBy(12), [&] {
              Label("It casts a shadow of its own. Drag it anywhere.");
              Button("Close", [window] { window->Close(); });
            });
          });
    });
  });
}

// Shared by the legacy window and the floating form of the docked panel.
WindowModifier Dialog(const ZXValue<std::string>& title) {
  return WindowModifier()
      .Title(title)
      .Flags(WindowFlags(WindowFlag::kDialog).bits())
      .Resizable(false);
}

void LegacyWindow(const ext::EntryContext&) {
  // Places the window by alignment to the bottom right corner, with an offset of 24 both ways,
  // instead of by fixed coordinates.
  const auto state =
      CreateZXSharedWindowState(WindowSize::Of(ZXDSize(340, 140)),
                                WindowPosition::Align(WindowAlignment::BottomRight, Point(24, 24)));
  const auto content = [&] {
    ZXColumn(Arrangement::SpacedBy(12),
             ColumnModifier().FillMaxSize().Background(Paper()).Padding(16), [&] {
               Label("Aligned to a corner of the gallery.");
               // Copies `state`, since the click comes after LegacyWindow has returned and its
               // locals are gone.
               Button("Close", [state] { state->Close(); });
             });
  };
  ZXWindow(Dialog("A legacy window"), content, state);
}

void Openers() {
  // The handler keeps the bare `uri` pointer until the click, so callers must pass strings that
  // live on, as the constants above do.
  const auto opener = [vm = ZXGetVM()](int caption, const char* title, const char* uri) {
    Sample(Localized(caption),
           [&] { Button(title, [vm, uri] { vm.Handle(PageViewModel::kOpen, uri); }); });
  };
  opener(kFramelessCaption, "Frameless", kFramelessUri);
  opener(kCardCaption, "Card", kCardUri);
  opener(kLegacyCaption, "Legacy", kLegacyUri);
}

void Docking() {
  const auto docker = CreateZXSharedWindowDockerState();
  // Mirrors the docker's state and starts as docked. After that only the callback below changes
  // it.
  const ZXMutableValue<bool> docked(true);
  // Depends on the state and on both localized texts, so it changes with docking and with the
  // language alike.
  const ZXValue<std::string> action =
      ZXOperators::Zip(docked.AsValue(), Localized(kUndock), Localized(kDock),
                       [](bool is_docked, const std::string& undock, const std::string& dock) {
                         return is_docked ? undock : dock;
                       });
  const auto panel = [=] {
    ZXColumn(Arrangement::SpacedBy(12),
             ColumnModifier().Size(380, 110).Background(Surface()).Padding(20), [&] {
               Label(Localized(kDockedNote));
               // Only asks the docker to act and does not touch `docked`; the caption changes once
               // the docker reports the new state. Docking by other means therefore updates it
               // too.
               Button(action, [=] { docked.SnapshotValue() ? docker->Undock() : docker->Dock(); });
             });
  };
  ZXWindowDocker("gallery.panel", docker, panel, [title = Localized(kDocking)] {
    return Dialog(title);
  }).OnWindowDockStateChanged([docked](bool is_docked) { docked.Set(is_docked); });
}

}  // namespace

void WindowsPage() {
  Section(Localized(kOpenWindow), Openers);
  Section(Localized(kDocking), Docking);
}

// Each builder creates its own ZXWindow, hence SelfHosted on all three entries. NGWindow marks the
// two that use a WindowStateController; the legacy window uses a shared window state and goes
// without it.
void RegisterWindows(ext::ZXModuleRuntime& module) {
  module.RegisterEntry({ext::EntryConfig(kFramelessUri).NGWindow().SelfHosted(), FramelessWindow});
  module.RegisterEntry({ext::EntryConfig(kCardUri).NGWindow().SelfHosted(), CardWindow});
  module.RegisterEntry({ext::EntryConfig(kLegacyUri).SelfHosted(), LegacyWindow});
}

}  // namespace gallery
