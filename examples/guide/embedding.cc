// An ordinary Qt window with two view trees in it: one of its own, and a page of a module.
#include <QApplication>
#include <QSlider>
#include <QVBoxLayout>

#include "base/file.h"
#include "base/file_signature.h"
#include "base/log.h"
#include "framework/module/module_service.h"
#include "framework/utility/scope_singletons.h"
#include "framework/zxui/foundation/view/zx_view_root.h"
#include "framework/zxui/platform/Qt/zx_qt.h"
#include "framework/zxui/platform/Qt/zx_qt_scheduler.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "guide/guide.h"

using namespace zxui;

static void StartModules() {
  // Comes before Init and LoadModules, because signature checks are switched on there and need
  // this key.
  util::crypto::TrustMakerKey(util::file::ReadFileContent(PUBLIC_KEY_FILE).value_or(""));
  framework::module::IModuleService* modules = framework::module::GetModuleService();
  modules->Init("", MODULES_DIR, {}, {}, /*check_signature=*/true, "en");
  modules->LoadModules();
}

// Builds the window and runs the event loop. Being a function of its own, it destroys the window
// and both view trees on return, before main unloads the modules.
static int RunWindow() {
  // Declared before the window and so destroyed after it; the slider's handler refers to it for as
  // long as the widgets exist.
  const ZXMutableValue<double> progress(1.0);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);

  // Created with plain `new`, as the layout gives each added widget to the window, which deletes
  // it.
  auto* tree = new ZXQtViewRoot;
  tree->SetViewRoot(&ZXViewRoot({.native_view_root = tree}, [&] {
    ZXColumn([&] {
      Card("Views inside a QWidget", progress);
      Greeting();
      Numbers();
    });
  }));
  tree->MarkCreated();
  layout->addWidget(tree, /*stretch=*/1);

  auto* slider = new QSlider(Qt::Horizontal);
  // A QSlider runs from 0 to 99 by default, so it starts at 99, in line with the initial 1.0.
  // Setting it before connecting means the handler is not called.
  slider->setValue(slider->maximum());
  // Maps the range to 0.0 to 1.0: 99 gives 1.0 and 33 about 0.33. The divisor must be a
  // floating-point number, or integer division would give 0 for all values below 99.
  QObject::connect(slider, &QSlider::valueChanged, [&](int value) { progress.Set(value / 99.0); });
  layout->addWidget(slider);

  // The counter module registers this URI, so the modules must be loaded by now.
  layout->addWidget(CreateZXViewByUri("guide://page/counter"));

  window.setWindowTitle("Kelmar Guide");
  window.resize(360, 380);
  window.show();
  return QApplication::exec();
}

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  const ZXQtScheduler scheduler;
  base::log::SetLogPrintf(true);
  InitializeForQt();
  InstallTheme();
  StartModules();

  const int result = RunWindow();

  // Tear-down runs opposite to set-up: first the modules, then the toolkit, then the shared
  // singletons.
  framework::module::GetModuleService()->UnloadAllModules();
  UnInitializeForQt();
  framework::DestroyScopeSingleton();
  return result;
}
