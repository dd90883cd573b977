/*
 * Builds the page whose two buttons open top-level windows, one in each window mode. A click runs
 * OpenFrameless or OpenLegacy, which has MakeViewRoot build a view root around an entry function
 * and then puts that root into a widget. The entry function creates the object that controls its
 * window and describes the content. The buttons inside the window keep a share of that object,
 * through which they close or resize it.
 */
#include <QApplication>

#include "common/legacy_window.h"
#include "framework/zxui/foundation/view/zx_view_root.h"
#include "framework/zxui/platform/Qt/zx_qt_window_host.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "framework/zxui/ui/window/zx_window.h"
#include "framework/zxui/ui/window/zx_window_control.h"
#include "gallery/gallery.h"

namespace gallery {
namespace {

using namespace zxui;

void Button(const ZXValue<std::string>& text, Color color, std::function<void()> on_click) {
  ZXBox(BoxModifier()
            .Background(color, Shape::RoundedRectShape(6))
            .Clickable(std::move(on_click))
            .Padding(12, 6),
        [&] { Label(text, 13, Color::White()); });
}

// Rounds to whole numbers first: 439.6 and 240 with " × " between them give "440 × 240".
std::string Pair(double first, const char* separator, double second) {
  return std::to_string(qRound(first)) + separator + std::to_string(qRound(second));
}

// The click handlers copy the shared pointer, so the controller is still there when they run, long
// after this function has returned.
void TitleBar(const std::shared_ptr<WindowStateController>& window) {
  ZXWindowDraggableArea({.titlebar_like = true, .modifier = Modifier().Background(kSurface)}, [&] {
    ZXRow(RowModifier().FillMaxWidth().Padding(12, 10), [&] {
      // The weight gives the title all the width that the buttons leave, which pushes them to the
      // far end.
      ZXBox(BoxModifier().Then(ZXRowWeight(1.0)).Padding(4, 5),
            [&] { Label(window->Title(), 14, kInk, true); });
      // The caption follows the window's state, and the click reads that state anew. The two
      // therefore agree even if the window was maximized by other means than this button.
      Button(window->IsMaximized().Map(
                 [](bool maximized) -> std::string { return maximized ? "Restore" : "Maximize"; }),
             kBlue, [window] {
               window->IsMaximized().SnapshotValue() ? window->ShowNormal() : window->Maximize();
             });
      ZXBox(BoxModifier().Width(8));
      Button("Close", kRose, [window] { window->Close(); });
    });
  });
}

void FramelessEntry() {
  const auto window = CreateSharedZXWindowStateController();
  window->SetTitle("Frameless");
  // The outline is 1 wide, and the padding of 1 on the window below keeps the title bar from
  // covering it.
  window->SetBackground(Color::White(), Shape::Rectangle(), 1, kMutedInk);
  window->SetSizeRange(ZXDSize(340, 160), ZXDSize::Invalid());
  // The first size has to lie within the range set above, whose minimum is 340 by 160.
  window->Resize(ZXDSize(440, 240));

  ZXWindow({.state_controller = window, .modifier = Modifier().Padding(1)}, [&] {
    ZXColumn([&] {
      TitleBar(window);
      ZXColumn(ColumnModifier().Padding(16), [&] {
        Label("Drag the title bar or an edge.");
        // Zip joins both values, so the text changes when the window is resized as well as when it
        // is moved, for example to "440 × 240 at 100, 80".
        Label(window->Size().Zip(window->Position(),
                                 [](const ZXDSize& size, const Point& at) {
                                   return Pair(size.width.value, " × ", size.height.value) +
                                          " at " + Pair(at.x, ", ", at.y);
                                 }),
              13, kMutedInk);
      });
    });
  });
}

void LegacyEntry() {
  const auto state =
      CreateZXSharedWindowState(WindowSize::Of(ZXDSize(340, 140)),
                                WindowPosition::Align(WindowAlignment::BottomRight, Point(24, 24)));
  // The content may refer to the locals of this function, but the handler inside it copies
  // `state`, because a click comes after the function has returned.
  const auto content = [&] {
    ZXColumn(ColumnModifier().Padding(16), [&] {
      Label("Aligned to a corner of the gallery.");
      ZXBox(BoxModifier().Height(12));
      Button("Close", kRose, [state] { state->Close(); });
    });
  };
  ZXWindow(WindowModifier()
               .Title("Legacy")
               .Flags(WindowFlags(WindowFlag::kDialog).bits())
               .Resizable(false)
               .WindowBackground(Color::White()),
           content, state);
}

// Returns a raw pointer that the caller has to pass on; both callers give it straight to the
// widget that shows it.
ZXQtViewRoot* MakeViewRoot(WindowMode mode, void (*entry)()) {
  // The mode holds until this function returns, so it covers the making of the root, the setting
  // of its content and MarkCreated. It must stay ahead of them.
  const WindowModeScope scope(mode);
  auto* root = new ZXQtViewRoot;
  root->SetViewRoot(&ZXViewRoot({.native_view_root = root}, entry));
  root->MarkCreated();
  return root;
}

void OpenFrameless() {
  ZXQtViewRoot* root = MakeViewRoot(WindowMode::NewGen, FramelessEntry);
  auto* host =
      new ZXQtWindowHost({}, /*scheme=*/"", /*route_id=*/0, root, QApplication::activeWindow());
  // The position is set before `show`, so the window does not appear somewhere else first and then
  // jump.
  const QRect gallery = host->MakeAlignedRect(false, false, false, /*custom_rect=*/{});
  host->MoveWithAlignment(host, Qt::AlignCenter, gallery, /*offset=*/{});
  host->show();
}

void OpenLegacy() {
  // Nothing is positioned here, since the window state made in LegacyEntry carries the size and
  // the alignment.
  ZXQtViewRoot* root = MakeViewRoot(WindowMode::Legacy, LegacyEntry);
  (new LegacyWindow(root, QApplication::activeWindow()))->Open();
}

void WindowsPage() {
  Section("Open a window", [] {
    Sample("With a title bar of its own", [] { Button("Frameless", kBlue, OpenFrameless); });
    Sample("In a widget of the host's", [] { Button("Legacy", kTeal, OpenLegacy); });
  });
}

// Adds the page while the program loads; the value itself is not used.
const bool kAdded =
    AddPage({"windows", "Windows", "Top-level windows of both generations.", WindowsPage});

}  // namespace
}  // namespace gallery
