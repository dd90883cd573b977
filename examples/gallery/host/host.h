#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gallery/host/overlays.h"
#include "gallery/host/settings.h"
#include "gallery/host/window_navigator.h"

namespace gallery {

class AppModule;

// Everything that an application supplies to the framework. It starts the toolkit and the modules,
// and stops them again. There is one in the life of a process, made after the scheduler.
class Host {
 public:
  Host();
  ~Host();

  // Those that the manifests of the modules export.
  static std::vector<std::string> PageNames();

  Settings& settings() { return settings_; }
  // Opens the main window at that page.
  void Open(const std::string& page);

 private:
  Settings settings_;
  Overlays overlays_;
  WindowNavigator windows_;
  std::unique_ptr<AppModule> app_;
};

}  // namespace gallery
