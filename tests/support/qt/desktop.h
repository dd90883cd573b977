#pragma once

#include <QStringList>
#include <qwindowdefs.h>

// The X server and its window manager, reached from outside as a user's hands would. A tool that
// fails makes the test fail.
namespace kelmar::test {

// Returns what it printed.
QString RunXdotool(const QStringList& commands);

// Does what the close button of the window's frame does.
void CloseFromOutside(WId window);

}  // namespace kelmar::test
