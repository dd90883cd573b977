/*
 * Runs command line tools synchronously and hands back their standard output.
 */
#include "support/qt/desktop.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace kelmar::test {
namespace {

QString Run(const char* tool, const QStringList& arguments) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(tool, arguments);
  // waitForFinished also returns false when the tool can't be started.
  EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0)
      << tool << " " << arguments.join(' ').toStdString();
  return process.readAll();
}

}  // namespace

QString RunXdotool(const QStringList& commands) { return Run("xdotool", commands); }

// With -i, wmctrl takes the window as a numeric id instead of a title.
void CloseFromOutside(WId window) { Run("wmctrl", {"-i", "-c", QString::number(window)}); }

}  // namespace kelmar::test
