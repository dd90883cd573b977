// crashing_host <data directory> <package directory>
// An application that dies while it activates the package's module.

#include <csignal>

#include "framework/module/module_service.h"
#include "module/sample/sample_world.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  kelmar::test::SampleWorld::Get().before_registering = [](const std::string&) {
    std::raise(SIGKILL);
  };

  framework::module::IModuleService* service = framework::module::GetModuleService();
  service->SetContinueCrashDelegate(argv[1], nullptr, nullptr);
  service->Init("", "", {argv[2]}, {}, false, "en");
  service->LoadModules();
  return 0;
}
