/*
 * Opens a Qt window with the gallery on the page named by the command line. The arguments are
 * parsed before the toolkit starts, so a request for help or an unknown name ends the program
 * before a window exists. The locals of main live until the event loop returns, and the window,
 * declared last, is destroyed first.
 */
#include <QApplication>
#include <QCommandLineParser>

#include "base/log.h"
#include "common/timer_scheduler.h"
#include "framework/zxui/foundation/view/zx_view_root.h"
#include "framework/zxui/platform/Qt/zx_qt.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"
#include "gallery/gallery.h"

namespace {

constexpr QSize kWindowSize(1080, 760);

// Ends the program if the command line names no page.
std::string FirstPage(const QApplication& application) {
  QStringList names;
  for (const gallery::Page& page : gallery::Pages()) names << QString::fromStdString(page.name);
  // The first page is the default, so at least one page must have been added by now; taking the
  // first of an empty list is not allowed.
  const QCommandLineOption page("page", "The page to open: " + names.join(", ") + ".", "name",
                                names.first());

  QCommandLineParser parser;
  parser.setApplicationDescription("Shows what the toolkit can do.");
  parser.addHelpOption();
  parser.addOption(page);
  // This call ends the program itself on `--help` or an unknown option, so the check below sees
  // only the page name.
  parser.process(application);
  if (!names.contains(parser.value(page))) parser.showHelp(EXIT_FAILURE);
  return parser.value(page).toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  const std::string first_page = FirstPage(application);
  const TimerScheduler scheduler;
  base::log::SetLogPrintf(true);
  zxui::InitializeForQt();

  zxui::ZXQtViewRoot window;
  // The lambda refers to `first_page` instead of copying it, which works because that string
  // outlives the window.
  window.SetViewRoot(
      &ZXViewRoot({.native_view_root = &window}, [&] { gallery::Gallery(first_page); }));
  window.MarkCreated();
  window.setWindowTitle("Kelmar Gallery");
  window.resize(kWindowSize);
  window.show();
  window.setFocus();
  return QApplication::exec();
}
