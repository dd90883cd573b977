#pragma once

class QWidget;

namespace zxui {

// From now on the widget of a native view and its plain children, later ones too, get paint events
// only while the view is drawn by its layer.
void InstallPaintGate(QWidget* widget);

}  // namespace zxui
