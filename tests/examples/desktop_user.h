#pragma once

#include <functional>
#include <string>

#include <QWidget>

#include "support/manual_clock.h"

namespace kelmar::test {

// Works the windows of this process from outside, through the X server, and reads them as a screen
// reader would. Frames pass on `clock` while it waits.
class DesktopUser {
 public:
  explicit DesktopUser(ManualClock& clock) : clock_(clock) {}

  void Pass(int msec);
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);
  // Wait for a text to come and to go.
  [[nodiscard]] bool Sees(const std::string& text);
  [[nodiscard]] bool NoLongerSees(const std::string& text);
  // The window that shows the text now, or null.
  static QWidget* WindowOf(const std::string& text);

  // These wait for the text, and throw if it does not come. Of several they take the first.
  void PointAt(const std::string& text);
  void Click(const std::string& text);

  void Type(const QString& text);
  void TurnWheelDown(int steps);
  // Presses and releases keys by their X names, such as "Tab", "shift+Tab", "space" or "Return".
  void Press(const QString& keys);
  // What a screen reader says of the view that holds the focus now: its text, or else the texts
  // inside it. Empty while no view of a shown window holds the focus.
  static std::string Focused();
  // Whether the control with that text, its own or that of its content, says that it is checked.
  static bool IsChecked(const std::string& text);
  // How many views of the shown windows have that text.
  static int CountOf(const std::string& text);

 private:
  ManualClock& clock_;
};

}  // namespace kelmar::test
