// A window with a tile that turns a little further at every click.
#include <QApplication>

#include "common/timer_scheduler.h"
#include "framework/zxui/foundation/view/zx_view_root.h"
#include "framework/zxui/platform/Qt/zx_qt.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"
#include "framework/zxui/ui/layout/zx_box.h"

using namespace zxui;

static void Hello() {
  const ZXMutableValue<int> clicks(0);
  const auto on_click = [clicks] { clicks.Set(clicks.SnapshotValue() + 1); };

  ZXBox(Alignment::Center(), BoxModifier().FillMaxSize().Background(Color::White()), [&] {
    ZXBox(BoxModifier()
              .Size(120)
              .Rotate(clicks.Map([](int count) { return count * 15.0; }))
              .Clickable(on_click)
              .Background(Color(0xFF3B6FE0), Shape::RoundedRectShape(24)));
  });
}

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  const TimerScheduler scheduler;
  InitializeForQt();

  ZXQtViewRoot window;
  window.SetViewRoot(&ZXViewRoot({.native_view_root = &window}, Hello));
  window.MarkCreated();
  window.resize(360, 280);
  window.show();
  return QApplication::exec();
}
