#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextLayout>
#include <QWidget>

class QPainter;

namespace kelmar::bench {

// The widgets that views of texts and text fields stand for, made, placed and painted as those
// views must make, place and paint them, with nothing else: no views, no layout, no layers. A
// scene of them costs what no implementation of the same views can avoid, so it is the floor
// under Kelmar's time for the same screen. A scene knows where everything goes, as the painted
// widgets do, and paints in its root's `paintEvent` what the layers would paint there.

// Stands for the view root, the window's widget into which the layers paint everything, with
// what it must be to Qt: named, without focus, tracking the mouse and watching every event of the
// application. It has no style sheet: on this Qt, a widget that fills no background is already
// what a transparent one would make it.
class BareRoot : public QWidget {
 public:
  BareRoot();
  ~BareRoot() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The widget of a text: a child of the root of no size, without updates, transparent for the
// mouse, that never paints itself; the root paints its lines where the layers place it. It keeps
// the text's layout, laid out again only when its lines would change.
class BareText {
 public:
  // Made without a parent, then added to the root as a native view is.
  BareText(QWidget& root, const QString& text, const QFont& font, QColor color = Qt::black);

  // The width of the text on one line, in whole pixels.
  double NaturalWidth();
  // Places the widget where `area` of the root falls, on whole pixels, and paints the lines with
  // `painter`, which paints on the root, in `area`: as a native view is placed and drawn.
  void Draw(QPainter& painter, const QRectF& area);

 private:
  void LayOut(double width);

  QWidget* widget_;  // The root owns it.
  QTextLayout layout_;
  QColor color_;
  double line_height_;
  double laid_out_width_ = -1;
};

// The widgets of a single-line text field: the field's own widget, and in it the line edit with
// the style sheet that the field gives it. The edit is made when the field is first drawn, as
// only a field in sight needs one, and the multi-line edit, which such a field never shows, not
// at all. Qt paints neither widget but while the root draws them.
class BareField {
 public:
  BareField(QWidget& root, const QString& text, const QFont& font);

  // Places the field's widget at `area` of the root, and renders what of it lies in `clip`.
  void Draw(QPainter& painter, const QRect& area, const QRect& clip);

 private:
  class Widget;

  void MakeEdit();

  Widget* widget_;  // The root owns it.
  QString text_;
  QFont font_;
};

}  // namespace kelmar::bench
