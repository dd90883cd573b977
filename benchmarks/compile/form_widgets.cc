// The form of form.cc in Qt Widgets, for the time that its compilation takes.
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr int kRows = 200;

// The row's parts and its layout belong to `row`, and `row` to `parent`, so the caller has nothing
// to delete.
QWidget* Row(int index, QWidget* parent) {
  auto* row = new QWidget(parent);
  row->setFixedHeight(32);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(8, 4, 8, 4);
  auto* label = new QLabel(QString::fromStdString("Item " + std::to_string(index)), row);
  label->setFixedWidth(120);
  layout->addWidget(label);
  // Takes the width that the label's fixed 120 px, the gap and the check box leave.
  layout->addWidget(new QLineEdit(row), /*stretch=*/1);
  layout->addSpacing(8);
  layout->addWidget(new QCheckBox(row));
  return row;
}

}  // namespace

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QWidget window;
  auto* column = new QVBoxLayout(&window);
  auto* area = new QScrollArea(&window);
  // The rows follow the viewport's width; without this they would keep their own size when the
  // window is resized.
  area->setWidgetResizable(true);
  // Has no parent yet: `setWidget` below hands it to the scroll area, which deletes it.
  auto* rows = new QWidget;
  auto* rows_layout = new QVBoxLayout(rows);
  for (int index = 0; index < kRows; ++index) rows_layout->addWidget(Row(index, rows));
  area->setWidget(rows);
  column->addWidget(area, /*stretch=*/1);
  auto* save = new QPushButton("Save", &window);
  QObject::connect(save, &QPushButton::clicked, [] {});
  column->addWidget(save);
  window.resize(600, 800);
  window.show();
  return QApplication::exec();
}
