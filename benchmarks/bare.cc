#include "bare.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>

namespace kelmar::bench {
namespace {

// Room that a QLineEdit keeps around its text whatever its style, which the field's edit has not.
constexpr QMargins kLineEditInnerMargins(2, 1, 2, 1);

void NameByAddress(QWidget& widget, const char* kind) {
  widget.setObjectName(
      QStringLiteral("%1:%2").arg(kind).arg(reinterpret_cast<quintptr>(&widget), 0, 10));
}

// As a native view is added to its parent's: a child of the root, stacked last, shown. This Qt
// has no switch by which a child ignores its parents' style sheets, and no parent here has one.
void AddSubView(QWidget& root, QWidget& widget) {
  widget.setParent(&root);
  if (root.children().constLast() != &widget) widget.raise();
  widget.show();
}

// Keeps widgets from asking Qt for repaints of their own while one is placed: the root paints
// both of its places in the paint that places it, as the layers do.
class Silent {
 public:
  explicit Silent(std::initializer_list<QWidget*> widgets) {
    for (QWidget* widget : widgets) {
      if (widget->updatesEnabled()) silenced_.push_back(widget);
    }
    for (QWidget* widget : silenced_) widget->setAttribute(Qt::WA_UpdatesDisabled);
  }
  Silent(const Silent&) = delete;
  ~Silent() {
    for (QWidget* widget : silenced_) widget->setAttribute(Qt::WA_UpdatesDisabled, false);
  }

 private:
  std::vector<QWidget*> silenced_;
};

// As the layers place a native view's widget: unless it is there already, its limits and its
// geometry become the rectangle, and it adjusts its size. `child`, which may be null, is the one
// widget inside, which a new size resizes.
void PlaceAt(QWidget& widget, const QRect& rect, QWidget* child = nullptr) {
  if (widget.geometry() == rect) return;
  const Silent silent({&widget, widget.parentWidget()});
  const Silent silent_child = child ? Silent({child}) : Silent({});
  widget.setMinimumSize(rect.size());
  widget.setMaximumSize(rect.size());
  widget.setGeometry(rect);
  widget.adjustSize();
}

// Each coordinate rounded half away from zero.
QRect OnWholePixels(const QRectF& area) {
  return {static_cast<int>(std::lround(area.x())), static_cast<int>(std::lround(area.y())),
          static_cast<int>(std::lround(area.width())),
          static_cast<int>(std::lround(area.height()))};
}

// Lets the widgets that it watches have paint events only while a native view is drawn, which on
// this Qt stands for switching their painting on and off around the drawing.
class PaintGate final : public QObject {
 public:
  static PaintGate& Instance() {
    static PaintGate gate;
    return gate;
  }

  void Watch(QWidget& widget) { widget.installEventFilter(this); }
  void SetOpen(bool open) { open_ = open; }

 private:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    return event->type() == QEvent::Paint && !open_;
  }

  bool open_ = false;
};

class Drawing {
 public:
  Drawing() { PaintGate::Instance().SetOpen(true); }
  Drawing(const Drawing&) = delete;
  ~Drawing() { PaintGate::Instance().SetOpen(false); }
};

}  // namespace

BareRoot::BareRoot() {
  NameByAddress(*this, "ZXQtViewRoot");
  setFocusPolicy(Qt::NoFocus);
  QCoreApplication::instance()->installEventFilter(this);
  setMouseTracking(true);
}

BareRoot::~BareRoot() { QCoreApplication::instance()->removeEventFilter(this); }

bool BareRoot::eventFilter(QObject* /*watched*/, QEvent* /*event*/) { return false; }

BareText::BareText(QWidget& root, const QString& text, const QFont& font, QColor color)
    : widget_(new QWidget), color_(color), line_height_(QFontMetrics(font).lineSpacing()) {
  NameByAddress(*widget_, "ZXQtText");
  widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
  widget_->setContentsMargins({});
  widget_->setFixedSize(0, 0);
  widget_->setUpdatesEnabled(false);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout_.setTextOption(option);
  layout_.setCacheEnabled(true);
  layout_.setText(text);
  layout_.setFont(font);
  AddSubView(root, *widget_);
}

double BareText::NaturalWidth() {
  LayOut(QWIDGETSIZE_MAX);
  return layout_.lineCount() > 0 ? std::ceil(layout_.lineAt(0).naturalTextWidth()) : 0;
}

void BareText::LayOut(double width) {
  layout_.clearLayout();
  layout_.beginLayout();
  double y = 0;
  for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
    line.setLineWidth(width);
    line.setPosition({0, y});
    y += line.height();
  }
  layout_.endLayout();
  laid_out_width_ = width;
}

void BareText::Draw(QPainter& painter, const QRectF& area) {
  PlaceAt(*widget_, OnWholePixels(area));
  const Drawing drawing;
  if (area.isEmpty()) return;
  // A single line that fits one width keeps its shape at any width that it fits.
  const bool keeps_lines =
      laid_out_width_ == area.width() || (laid_out_width_ >= 0 && layout_.lineCount() == 1 &&
                                          layout_.lineAt(0).textLength() == layout_.text().size() &&
                                          layout_.lineAt(0).naturalTextWidth() <= area.width());
  if (!keeps_lines) LayOut(area.width());

  painter.save();
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  painter.setPen(color_);
  const int count = layout_.lineCount();
  const double top = std::max(0.0, (area.height() - count * line_height_) / 2);
  for (int i = 0; i < count; ++i) {
    const QTextLine line = layout_.lineAt(i);
    const double y = top + i * line_height_ + (line_height_ - line.height()) / 2;
    line.draw(&painter, area.topLeft() + QPointF(0, y) - line.naturalTextRect().topLeft());
  }
  painter.restore();
}

// The field's own widget, which gives its edit its size.
class BareField::Widget final : public QWidget {
 public:
  QLineEdit* edit = nullptr;  // A child.

 private:
  void resizeEvent(QResizeEvent* /*event*/) override {
    if (edit) edit->setFixedSize(size());
  }
};

BareField::BareField(QWidget& root, const QString& text, const QFont& font)
    : widget_(new Widget), text_(text), font_(font) {
  NameByAddress(*widget_, "ZXQtTextField");
  widget_->setContentsMargins({});
  widget_->setFixedSize(0, 0);
  AddSubView(root, *widget_);
  PaintGate::Instance().Watch(*widget_);
}

void BareField::Draw(QPainter& painter, const QRect& area, const QRect& clip) {
  PlaceAt(*widget_, area, widget_->edit);
  if (!widget_->edit) MakeEdit();
  const QRect part = (clip & area).translated(-area.topLeft());
  if (part.isEmpty()) return;
  const Drawing drawing;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);  // The widget would inherit it.
  painter.translate(area.topLeft());
  // Without the window's background, which would cover what the layers paint beneath.
  widget_->render(&painter, part.topLeft(), part, QWidget::DrawChildren);
  painter.restore();
}

// The edit as the field makes and attributes it, with the style sheet that it then carries. What
// the attributes leave as Qt has them is not set again.
void BareField::MakeEdit() {
  auto* edit = new QLineEdit(widget_);
  NameByAddress(*edit, "ZXQtSingleLineEdit");
  edit->setContentsMargins({});
  edit->setTextMargins(-kLineEditInnerMargins);
  edit->setStyleSheet("QLineEdit { border: none; padding: 0px; color: #000000; }");
  edit->setFocusPolicy(Qt::NoFocus);
  edit->unsetCursor();
  edit->setFont(font_);
  edit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  edit->setText(text_);
  edit->setFixedSize(widget_->size());
  PaintGate::Instance().Watch(*edit);
  edit->show();
  // It is shown while it is drawn.
  QCoreApplication::removePostedEvents(edit, QEvent::UpdateLater);
  widget_->setFocusProxy(edit);
  widget_->edit = edit;
}

}  // namespace kelmar::bench
