#include <QApplication>
#include <QCommandLineParser>

#include "base/log.h"
#include "framework/utility/scope_singletons.h"
#include "framework/zxui/platform/Qt/zx_qt_scheduler.h"
#include "gallery/host/host.h"

namespace {

int RunGallery(const QApplication& application) {
  gallery::Host host;
  QStringList names;
  for (const std::string& name : gallery::Host::PageNames()) names << QString::fromStdString(name);

  const QCommandLineOption page("page", "The page to open: " + names.join(", ") + ".", "name",
                                "layout");
  const QCommandLineOption dark("dark", "Start in dark mode.");
  const QCommandLineOption german("german", "Start in German.");
  QCommandLineParser parser;
  parser.setApplicationDescription("Shows what Kelmar can do.");
  parser.addHelpOption();
  parser.addOptions({page, dark, german});
  parser.process(application);
  if (!names.contains(parser.value(page))) parser.showHelp(EXIT_FAILURE);

  host.settings().SetDark(parser.isSet(dark));
  if (parser.isSet(german)) host.settings().SetLanguage(gallery::Settings::kGerman);
  host.Open(parser.value(page).toStdString());
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  const zxui::ZXQtScheduler scheduler;
  base::log::SetLogPrintf(true);
  // What the toolkit says at the info level (a window's title set before it is shown, say) is for
  // its own developers; the gallery prints what deserves a user's attention.
  base::log::SetLogLevel(base::log::Level::kWarning);
  const int result = RunGallery(application);
  framework::DestroyScopeSingleton();
  return result;
}
