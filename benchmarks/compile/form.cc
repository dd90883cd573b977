// A client's form, as a typical source file of an application writes it: rows of a label, a field
// and a check box in a scroll view, and a button that saves them. scripts/bench times its
// compilation against that of form_widgets.cc, the same form in Qt Widgets.
#include <string>
#include <vector>

#include <QApplication>

#include "framework/zxui/foundation/graphics/paint/zx_border.h"
#include "framework/zxui/foundation/graphics/paint/zx_color.h"
#include "framework/zxui/foundation/graphics/shape/zx_shape.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/foundation/view/zx_view_root.h"
#include "framework/zxui/platform/Qt/zx_qt.h"
#include "framework/zxui/platform/Qt/zx_qt_scheduler.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "framework/zxui/ui/input/zx_button.h"
#include "framework/zxui/ui/input/zx_interaction_view.h"
#include "framework/zxui/ui/layout/scroll/zx_scroll_view.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "framework/zxui/ui/layout/zx_spacer.h"
#include "framework/zxui/ui/text/zx_text.h"
#include "framework/zxui/ui/text/zx_text_field.h"
#include "framework/zxui/ui/text/zx_text_field_state.h"

using namespace zxui;

namespace {

// Also the size of `entries` in `main`, which `Form` indexes up to this count with no bounds
// check.
constexpr int kRows = 200;
constexpr Color kFrame(0xFF8A8A8A);
constexpr Color kChecked(0xFF3B6FE0);

// One row's state. The row's controls show these values and their handlers write to them, so
// nothing has to be read back from the controls.
struct Entry {
  ZXMutableValue<std::string> text{std::string()};
  ZXMutableValue<bool> checked{false};
};

// The fill is mapped from the value, so a click only flips the value: from false, `Set(true)`
// turns the white square to `kChecked`. The handler holds its own copy of `checked`, as it runs
// after this function has returned.
void CheckBox(const ZXMutableValue<bool>& checked) {
  ZXBox(BoxModifier()
            .Size(16, 16)
            .Background(checked.Map([](bool on) { return on ? kChecked : Color::White(); }),
                        Shape::RoundedRectShape(3), 1, kFrame)
            .Clickable([checked] { checked.Set(!checked.SnapshotValue()); }));
}

void Row(int index, Entry& entry) {
  ZXRow(RowModifier().Height(32).Padding(8, 4), [&] {
    ZXText("Item " + std::to_string(index), TextModifier().Width(120));
    // Text goes both ways: the field shows `entry.text`, and the callback stores there what was
    // typed. It captures the value itself, not the `entry` reference.
    ZXTextField(entry.text, [text = entry.text](std::string typed) { text.Set(std::move(typed)); });
    ZXSpacer(SpacerModifier().Width(8));
    CheckBox(entry.checked);
  });
}

void Form(std::vector<Entry>& entries) {
  ZXColumn(ColumnModifier().FillMaxSize().Background(Color::White()), [&] {
    // The weight gives the scroll view the height that the button leaves.
    ZXVerticalScrollView(ScrollViewModifier().Then(ZXColumnWeight(1.0)), [&] {
      // Unbounded, as the rows need 200 * 32 = 6400 px and the window is 800 px high: held to the
      // viewport, the column would have nothing to scroll.
      ZXColumn(ColumnModifier().WrapContentHeight(Alignment::Top(), /*unbounded=*/true), [&] {
        for (int index = 0; index < kRows; ++index) Row(index, entries[index]);
      });
    });
    ZXButton(
        ButtonModifier().Padding(8),
        [](const ZXValue<ButtonState>& state) {
          ZXText("Save", TextModifier()
                             .Color(Color::White())
                             .Background(state.Map([](ButtonState state) {
                               // Every state but `Hovered` shows `kChecked`.
                               return state == ButtonState::Hovered ? Color(0xFF1D4FB8) : kChecked;
                             }),
                                         Shape::RoundedRectShape(8))
                             .Padding(24, 8));
        },
        [](View*) {});
  });
}

}  // namespace

int main(int argc, char** argv) {
  // Comes first, as Qt needs the application before any widget exists.
  const QApplication application(argc, argv);
  const ZXQtScheduler scheduler;
  InitializeForQt();

  // Declared before `window` and so destroyed after it, as the builder captures it by reference.
  std::vector<Entry> entries(kRows);
  ZXQtViewRoot window;
  window.SetViewRoot(&ZXViewRoot({.native_view_root = &window}, [&] { Form(entries); }));
  window.MarkCreated();
  window.resize(600, 800);
  window.show();
  return QApplication::exec();
}
