// A form of 200 rows, each a label, a framed text field and a check box, in a scroll view: as
// views, as widgets that paint the same in `paintEvent` (with a `QLineEdit` for each field, as the
// views have), as stock widgets, and as the bare widgets that the views stand for.
#include <deque>
#include <string>

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>

#include "bare.h"
#include "framework/zxui/ui/layout/scroll/zx_scroll_view.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "framework/zxui/ui/text/zx_text.h"
#include "framework/zxui/ui/text/zx_text_field.h"
#include "stage.h"
#include "workload.h"

namespace kelmar::bench {
namespace {

using namespace zxui;

constexpr QSize kFormSize(600, 800);
constexpr int kNarrowFormWidth = 540;
constexpr int kFormRows = 200;
constexpr int kRowHeight = 32;
constexpr int kFontSize = 14;
// The label: a line of 20 px, 6 px from the row's top and 3 px from its sides, as a list's item.
constexpr int kLabelWidth = 160;
constexpr int kLabelMargin = 3;
constexpr int kLabelTop = 6;
constexpr int kLabelHeight = kRowHeight - 2 * kLabelTop;
// The field fills what the label and the check box leave, 4 px from the row's top and bottom.
constexpr int kFieldMargin = 4;
constexpr int kFieldPaddingX = 4;
constexpr int kFieldPaddingY = 3;
// The check box: 16 px square, in the last 32 px of the row.
constexpr int kBoxArea = 32;
constexpr int kBoxMargin = 8;
constexpr int kToggledRow = 3;
constexpr QRgb kFrameColor = 0xFF808080;
constexpr QRgb kUnchecked = 0xFFFFFFFF;
constexpr QRgb kChecked = 0xFF2060C0;

int FormRows() { return IsSmokeRun() ? 20 : kFormRows; }

std::string LabelOf(int row) { return "Label " + std::to_string(1000 + row); }
std::string ValueOf(int row) { return "Value of row " + std::to_string(row); }

QFont FormFont() {
  QFont font;
  font.setPixelSize(kFontSize);
  return font;
}

class ViewForm {
 public:
  ViewForm() {
    window_ = OpenViews(kFormSize, [this] {
      ZXVerticalScrollView(ScrollViewModifier().ScrollbarMode(ScrollbarMode::kNever), [this] {
        ZXColumn(ColumnModifier().WrapContentHeight(Alignment::Top(), /*unbounded=*/true), [this] {
          for (int row = 0; row < FormRows(); ++row) AddRow(row);
        });
      });
    });
  }

  QWidget& window() { return *window_; }
  void Toggle() {
    checked_now_ = !checked_now_;
    checked_.Set(Color(checked_now_ ? kChecked : kUnchecked));
  }

 private:
  void AddRow(int row) {
    ZXRow(RowModifier().Height(kRowHeight), [&] {
      ZXText(LabelOf(row), TextModifier()
                               .Width(kLabelWidth)
                               .FillMaxHeight()
                               .Padding(kLabelMargin, kLabelTop)
                               .FontSize(TextUnit(kFontSize))
                               .Color(Color::Black()));
      ZXBox(BoxModifier().Then(ZXRowWeight(1.0)).FillMaxHeight().Padding(0, kFieldMargin), [&] {
        ZXTextField(ValueOf(row),
                    TextFieldModifier()
                        .FillMaxSize()
                        .Border(Color(kFrameColor), 1)
                        .Padding(kFieldPaddingX, kFieldPaddingY)
                        .FontSize(TextUnit(kFontSize))
                        .Color(Color::Black()),
                    [](const std::string&) {});
      });
      ZXBox(BoxModifier().Width(kBoxArea).FillMaxHeight().Padding(kBoxMargin), [&] {
        ZXBox(BoxModifier()
                  .FillMaxSize()
                  .Background(row == kToggledRow ? checked_.AsValue() : Color(kUnchecked))
                  .Border(Color(kFrameColor), 1));
      });
    });
  }

  const ZXMutableValue<Color> checked_{Color(kUnchecked)};
  bool checked_now_ = false;
  std::unique_ptr<QWidget> window_;
};

// Where the parts of a row of `width` lie in it.
QRect LabelIn() { return {kLabelMargin, kLabelTop, kLabelWidth - 2 * kLabelMargin, kLabelHeight}; }
QRect FieldIn(int width) {
  return {kLabelWidth, kFieldMargin, width - kLabelWidth - kBoxArea, kRowHeight - 2 * kFieldMargin};
}
QRect CheckBoxIn(int width) {
  return {width - kBoxArea + kBoxMargin, kBoxMargin, kBoxArea - 2 * kBoxMargin,
          kRowHeight - 2 * kBoxMargin};
}

// A frame one pixel wide is four thin rectangles, the cheapest way to fill it whole into its
// corners, as the views do.
void DrawFrame(QPainter& painter, const QRect& rect) {
  const QColor color = QColor::fromRgba(kFrameColor);
  const int inner_height = rect.height() - 2;
  painter.fillRect(rect.x(), rect.y(), rect.width(), 1, color);
  painter.fillRect(rect.x(), rect.bottom(), rect.width(), 1, color);
  painter.fillRect(rect.x(), rect.y() + 1, 1, inner_height, color);
  painter.fillRect(rect.right(), rect.y() + 1, 1, inner_height, color);
}

void DrawCheckBox(QPainter& painter, const QRect& rect, bool checked) {
  painter.fillRect(rect, QColor::fromRgba(checked ? kChecked : kUnchecked));
  DrawFrame(painter, rect);
}

// The cheapest widgets that show the same: a row paints its label, the field's frame and the check
// box, and holds the field's edit, which is a `QLineEdit` as the view's is.
class PaintedRow final : public QWidget {
 public:
  PaintedRow(int row, QWidget* parent)
      : QWidget(parent), label_(QString::fromStdString(LabelOf(row))) {
    setFixedHeight(kRowHeight);
    setFont(FormFont());
    edit_ = new QLineEdit(QString::fromStdString(ValueOf(row)), this);
    edit_->setFocusPolicy(Qt::NoFocus);
    edit_->setTextMargins(-2, -1, -2, -1);
    edit_->setStyleSheet(
        "QLineEdit { border: none; padding: 0px; color: #000000; } QLineEdit { background: "
        "transparent; }");
  }

  void Toggle() {
    checked_ = !checked_;
    update(CheckBox());
  }

 private:
  QRect Field() const { return FieldIn(width()); }
  QRect CheckBox() const { return CheckBoxIn(width()); }

  // A field is as tall as its line, and sits at the top of what its frame leaves.
  void resizeEvent(QResizeEvent*) override {
    const QRect inside =
        Field().adjusted(kFieldPaddingX, kFieldPaddingY, -kFieldPaddingX, -kFieldPaddingY);
    edit_->setGeometry(inside.x(), inside.y(), inside.width(), fontMetrics().lineSpacing());
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.drawText(LabelIn(), Qt::AlignLeft | Qt::AlignVCenter, label_);
    DrawFrame(painter, Field());
    DrawCheckBox(painter, CheckBox(), checked_);
  }

  const QString label_;
  QLineEdit* edit_;
  bool checked_ = false;
};

// A scroll area of rows, the parent of the widget forms.
template <typename Row>
class WidgetForm {
 public:
  WidgetForm() {
    QWidget& rows = ScrolledContent(window_);
    auto* column = MakeLayout<QVBoxLayout>(rows);
    for (int row = 0; row < FormRows(); ++row) {
      Row* made = MakeRow(row, &rows);
      column->addWidget(made);
      if (row == kToggledRow) toggled_ = made;
    }
    column->addStretch();
    Open(window_, kFormSize);
  }

  QWidget& window() { return window_; }
  void Toggle() { toggled_->Toggle(); }

 private:
  static Row* MakeRow(int row, QWidget* parent) { return new Row(row, parent); }

  QWidget window_;
  Row* toggled_ = nullptr;
};

// What a Qt developer would write: a label, a line edit and a check box in a box layout.
class StockRow final : public QWidget {
 public:
  StockRow(int row, QWidget* parent) : QWidget(parent) {
    setFixedHeight(kRowHeight);
    setFont(FormFont());
    auto* layout = MakeLayout<QHBoxLayout>(*this);
    auto* label = new QLabel(QString::fromStdString(LabelOf(row)), this);
    label->setFixedWidth(kLabelWidth);
    layout->addWidget(label);
    layout->addWidget(new QLineEdit(QString::fromStdString(ValueOf(row)), this), /*stretch=*/1);
    check_box_ = new QCheckBox(this);
    layout->addWidget(check_box_);
  }

  void Toggle() { check_box_->toggle(); }

 private:
  QCheckBox* check_box_;
};

// The floor under the views' form: the root, and in each row the widget of the label's text and
// the widgets of the field, built as the views build them; a field's edit, with its style sheet,
// is made when the field is first drawn, which is the latest that the views can make it. The
// root paints, where the views lie and only where a step changes something, what the layers
// would paint: the label's lines, the field's frame, the field's widgets through
// `QWidget::render`, and the check box. Views of this form cannot show it with less.
class BareForm final : public BareRoot {
 public:
  BareForm() {
    const QFont font = FormFont();
    for (int row = 0; row < FormRows(); ++row) {
      labels_.emplace_back(*this, QString::fromStdString(LabelOf(row)), font);
      fields_.emplace_back(*this, QString::fromStdString(ValueOf(row)), font);
    }
    Open(*this, kFormSize);
  }

  QWidget& window() { return *this; }
  void Toggle() {
    checked_ = !checked_;
    update(CheckBoxIn(width()).translated(0, kToggledRow * kRowHeight));
  }

 private:
  // The field's widget lies inside its frame and padding, as tall as its line.
  static QRect FieldWidgetIn(int width) {
    return FieldIn(width).adjusted(kFieldPaddingX, kFieldPaddingY, -kFieldPaddingX,
                                   -kFieldPaddingY);
  }

  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect region = event->rect() & rect();
    const int last = std::min(region.bottom() / kRowHeight, FormRows() - 1);
    for (int row = region.top() / kRowHeight; row <= last; ++row) {
      const QPoint top(0, row * kRowHeight);
      const QRect label = LabelIn().translated(top);
      if (label.intersects(region)) labels_[row].Draw(painter, label);
      const QRect frame = FieldIn(width()).translated(top);
      if (frame.intersects(region)) DrawFrame(painter, frame);
      const QRect field = FieldWidgetIn(width()).translated(top);
      if (field.intersects(region)) fields_[row].Draw(painter, field, region);
      const QRect box = CheckBoxIn(width()).translated(top);
      if (box.intersects(region)) DrawCheckBox(painter, box, row == kToggledRow && checked_);
    }
  }

  std::deque<BareText> labels_;
  std::deque<BareField> fields_;
  bool checked_ = false;
};

using PaintedForm = WidgetForm<PaintedRow>;
using StockForm = WidgetForm<StockRow>;

// A step is never inlined, nor merged with another side's step that compiles alike, so that a
// profile can collect it alone:
//   valgrind --tool=callgrind --toggle-collect='*ToggleCheckBox<*ViewForm>*' ...
template <typename Form>
[[gnu::noinline, gnu::no_icf]] void ToggleCheckBox(Form& form) {
  SkipFrameInterval();
  form.Toggle();
  Settle();
}

template <typename Form>
[[gnu::noinline, gnu::no_icf]] void ToggleFormWidth(Form& form) {
  QWidget& window = form.window();
  SkipFrameInterval();
  window.resize(window.width() == kNarrowFormWidth ? kFormSize.width() : kNarrowFormWidth,
                window.height());
  Settle();
}

template <typename Form>
[[gnu::noinline, gnu::no_icf]] std::unique_ptr<Form> OpenForm() {
  return std::make_unique<Form>();
}

// Each side keeps its form for all its steps.
template <typename Form, void (*kStep)(Form&)>
Turn StepOf(const std::string& name) {
  auto form = std::make_shared<Form>();
  return {name, [form] { kStep(*form); }};
}

template <void (*kViewStep)(ViewForm&), void (*kPaintedStep)(PaintedForm&),
          void (*kStockStep)(StockForm&), void (*kBareStep)(BareForm&)>
std::vector<Turn> StepTurns() {
  return BuiltLastFirst({[] { return StepOf<ViewForm, kViewStep>("kelmar"); },
                         [] { return StepOf<PaintedForm, kPaintedStep>("painted"); },
                         [] { return StepOf<StockForm, kStockStep>("widgets"); },
                         [] { return StepOf<BareForm, kBareStep>(kFloorSide); }});
}

std::vector<Turn> OpeningTurns() {
  return {OpeningTurn("kelmar", OpenForm<ViewForm>), OpeningTurn("painted", OpenForm<PaintedForm>),
          OpeningTurn("widgets", OpenForm<StockForm>), OpeningTurn(kFloorSide, OpenForm<BareForm>)};
}

// The form when it has opened, with the box toggled, and narrowed.
template <typename Form>
std::vector<QImage> Pictures() {
  Form form;
  std::vector<QImage> pictures{Screenshot(form.window())};
  ToggleCheckBox(form);
  pictures.push_back(Screenshot(form.window()));
  ToggleFormWidth(form);
  pictures.push_back(Screenshot(form.window()));
  return pictures;
}

}  // namespace

std::vector<Workload> FormWorkloads() {
  return {
      TakingTurns("form_toggle", 0.8,
                  StepTurns<ToggleCheckBox<ViewForm>, ToggleCheckBox<PaintedForm>,
                            ToggleCheckBox<StockForm>, ToggleCheckBox<BareForm>>),
      TakingTurns("form_first_frame", 1.0, OpeningTurns, /*repetitions=*/5),
      TakingTurns("form_resize", 0.8,
                  StepTurns<ToggleFormWidth<ViewForm>, ToggleFormWidth<PaintedForm>,
                            ToggleFormWidth<StockForm>, ToggleFormWidth<BareForm>>),
  };
}

bool FormsLookAlike() {
  const std::vector<QImage> pictures = Pictures<PaintedForm>();
  return ShowsEveryStep(pictures) && Pictures<ViewForm>() == pictures &&
         Pictures<BareForm>() == pictures;
}

namespace {

// The difference between two columns of a view or widget leaves out what a window costs.
template <typename Column>
double HeapPerItemOf(int count) {
  const auto heap_of = [](int items) {
    const double before = HeapInUse();
    const Column column(items);
    return HeapInUse() - before;
  };
  heap_of(count);  // Fills the caches.
  return (heap_of(2 * count) - heap_of(count)) / count;
}

int HeapItemCount() { return IsSmokeRun() ? 20 : 200; }

template <bool kFields>
class ViewColumn {
 public:
  explicit ViewColumn(int count) {
    window_ = OpenViews(kFormSize, [count] {
      ZXVerticalScrollView(ScrollViewModifier().ScrollbarMode(ScrollbarMode::kNever), [count] {
        ZXColumn(ColumnModifier().WrapContentHeight(Alignment::Top(), /*unbounded=*/true), [count] {
          for (int row = 0; row < count; ++row) {
            if constexpr (kFields) {
              ZXTextField(ValueOf(row), TextFieldModifier().FontSize(TextUnit(kFontSize)),
                          [](const std::string&) {});
            } else {
              ZXText(LabelOf(row), TextModifier().FontSize(TextUnit(kFontSize)));
            }
          }
        });
      });
    });
  }

 private:
  std::unique_ptr<QWidget> window_;
};

template <typename Item>
class WidgetColumn {
 public:
  explicit WidgetColumn(int count) {
    QWidget& items = ScrolledContent(window_);
    auto* column = MakeLayout<QVBoxLayout>(items);
    for (int row = 0; row < count; ++row) {
      auto* item = new Item(QString::fromStdString(kIsEdit ? ValueOf(row) : LabelOf(row)), &items);
      item->setFont(FormFont());
      column->addWidget(item);
    }
    Open(window_, kFormSize);
  }

 private:
  static constexpr bool kIsEdit = std::is_same_v<Item, QLineEdit>;
  QWidget window_;
};

// Only the widgets that a text or a text field stands for: a text's widget of 0 x 0 with its
// updates disabled, and a field's widget holding a line edit with the edit's style sheet.
template <bool kFields>
class BareColumn {
 public:
  explicit BareColumn(int count) {
    QWidget& items = ScrolledContent(window_);
    auto* column = MakeLayout<QVBoxLayout>(items);
    for (int row = 0; row < count; ++row) {
      auto* item = new QWidget(&items);
      if constexpr (kFields) {
        item->setFixedHeight(kRowHeight);
        auto* edit = new QLineEdit(QString::fromStdString(ValueOf(row)), item);
        edit->setFont(FormFont());
        edit->setStyleSheet("QLineEdit { border: none; padding: 0px; color: #000000; }");
        column->addWidget(item);
      } else {
        item->setAttribute(Qt::WA_TransparentForMouseEvents);
        item->setFixedSize(0, 0);
        item->setUpdatesEnabled(false);
      }
    }
    Open(window_, kFormSize);
  }

 private:
  QWidget window_;
};

}  // namespace

double HeapPerBareText() { return HeapPerItemOf<BareColumn<false>>(HeapItemCount()); }
double HeapPerBareField() { return HeapPerItemOf<BareColumn<true>>(HeapItemCount()); }
double HeapPerText() { return HeapPerItemOf<ViewColumn<false>>(HeapItemCount()); }
double HeapPerLabel() { return HeapPerItemOf<WidgetColumn<QLabel>>(HeapItemCount()); }
double HeapPerField() { return HeapPerItemOf<ViewColumn<true>>(HeapItemCount()); }
double HeapPerLineEdit() { return HeapPerItemOf<WidgetColumn<QLineEdit>>(HeapItemCount()); }

}  // namespace kelmar::bench
