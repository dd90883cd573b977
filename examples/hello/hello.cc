// A window with a button that counts its clicks.
#include <QApplication>

#include "framework/zxui/foundation/view/zx_view_root.h"
#include "framework/zxui/platform/Qt/zx_qt.h"
#include "framework/zxui/platform/Qt/zx_qt_scheduler.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/text/zx_text.h"

using namespace zxui;

// Hello describes the window's content around one count: a click raises it, and the label's text
// is mapped from it. main sets up Qt, hands Hello to the window's view root and runs the event
// loop.
static void Hello() {
  const ZXMutableValue<int> clicks(0);
  const auto on_click = [clicks] { clicks.Set(clicks.SnapshotValue() + 1); };
  // A count of 0 gives the greeting; the first click makes it 1, which gives "Clicks: 1".
  const auto label = clicks.Map(
      [](int count) { return count == 0 ? "Hello, Kelmar" : "Clicks: " + std::to_string(count); });

  ZXBox(Alignment::Center(), BoxModifier().FillMaxSize().Background(Color::White()), [&] {
    ZXText(label, TextModifier()
                      .FontSize(20)
                      .Color(Color::White())
                      .Clickable(on_click)
                      .Background(Color(0xFF3B6FE0), Shape::RoundedRectShape(12))
                      .Padding(24, 12));
  });
}

int main(int argc, char** argv) {
  // Qt needs the application object before any widget, and being declared first, it is also
  // destroyed last.
  const QApplication application(argc, argv);
  const ZXQtScheduler scheduler;
  InitializeForQt();

  ZXQtViewRoot window;
  window.SetViewRoot(&ZXViewRoot({.native_view_root = &window}, Hello));
  window.MarkCreated();
  window.resize(360, 280);
  window.show();
  return QApplication::exec();
}
