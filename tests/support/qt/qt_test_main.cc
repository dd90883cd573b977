#include <QApplication>
#include <gmock/gmock.h>

#include "framework/utility/scope_singletons.h"
#include "support/temp_dir.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);

  // Whatever the library or Qt keeps for the user goes to a directory that is thrown away.
  const kelmar::test::TempDir home;
  qputenv("HOME", home.path().c_str());
  for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) qunsetenv(name);
  qputenv("XDG_RUNTIME_DIR", home.path().c_str());
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");

  const QApplication application(argc, argv);
  const int result = RUN_ALL_TESTS();
  framework::DestroyScopeSingleton();
  return result;
}
