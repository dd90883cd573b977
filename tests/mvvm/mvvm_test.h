/*
 * Common ground for the framework tests: a journal of callbacks, a module that is registered for
 * as long as it lives, a view model with its inner calls opened up, and the base fixture. Tests
 * let callbacks note what happened and compare the journal afterwards. Modules and interceptors go
 * into process-wide services, which is why the fixture clears the scoped singletons when a test
 * ends.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "framework/module/interceptor/module_interceptor_service.h"
#include "framework/module/manifest/module_manifest.h"
#include "framework/module/module_runtime_base_impl.h"
#include "framework/mvvm/event_callback.h"
#include "framework/mvvm/service/service_provider.h"
#include "framework/mvvm/view_model/stateful_view_model.h"
#include "framework/utility/scope_singletons.h"
#include "module/module_service_impl.h"
#include "support/log_capture.h"
#include "support/manual_clock.h"

namespace kelmar::test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What happened, in order.
class Journal {
 public:
  void Note(std::string entry) { entries_.push_back(std::move(entry)); }
  // The closure points to this journal, which must outlive it. It copies the entry on each call,
  // so it can run repeatedly.
  std::function<void()> Noting(std::string entry) {
    return [this, entry = std::move(entry)] { Note(entry); };
  }
  // The entries since the last call.
  std::vector<std::string> Take() { return std::exchange(entries_, {}); }

 private:
  // Take swaps in an empty vector, so consecutive expectations list just what happened in between.
  std::vector<std::string> entries_;
};

// Subscribing takes over a heap-allocated callback; this lets a test pass a plain lambda.
inline std::unique_ptr<framework::EventCallback> OnEvent(framework::EventCallback callback) {
  return std::make_unique<framework::EventCallback>(std::move(callback));
}

// A registered module that has the built-in services and nothing else.
class BareModule : public framework::module::ModuleRuntimeBaseImpl {
 public:
  // Registers the manifest first, then a factory that returns this very object, so the module must
  // stay where it was constructed.
  BareModule(std::string name, const std::vector<std::string>& schemes,
             framework::IResourceProvider* resources = nullptr)
      : ModuleRuntimeBaseImpl(nullptr, resources), name_(std::move(name)) {
    framework::module::ModuleManifest manifest{.name = name_};
    for (const std::string& scheme : schemes) manifest.schemes.push_back({scheme});
    framework::module::ModuleServiceImpl::GetInstance()->RegisterManifest(manifest);
    framework::module::GetModuleService()->RegisterModule(name_, [this] { return this; });
  }
  // Withdraws the factory, which captured `this`, while the object and its name still exist.
  ~BareModule() override { framework::module::GetModuleService()->UnregisterModule(name_); }

  const char* GetModuleName() override { return name_.c_str(); }

 private:
  // Gives null for any id, so what a test can reach are the services the base provides itself.
  struct Services : framework::ServiceProviderBaseImpl {
    framework::Service* CreateService(int) override { return nullptr; }
  };

  framework::IServiceProvider* BuildServiceProvider() override { return new Services(); }
  framework::IModelProvider* BuildModelProvider() override { return nullptr; }
  framework::IViewModelProvider* BuildViewModelProvider() override { return nullptr; }

  // GetModuleName hands out a pointer into this string, which is why it is const.
  const std::string name_;
};

// A view model that lets the test do what a page's own logic would.
class OpenViewModel : public framework::StatefulViewModel {
 public:
  using StatefulViewModel::BuildAndShowAlert;
  using StatefulViewModel::Collect;
  using StatefulViewModel::context;
  using StatefulViewModel::CreateState;
  using StatefulViewModel::GetModuleRuntime;
  using StatefulViewModel::GetPropResultValue;
  using StatefulViewModel::GetPropValue;
  using StatefulViewModel::Navigate;
  using StatefulViewModel::NavigateNavigation;
  using StatefulViewModel::NavigateToBrowser;
  using StatefulViewModel::NavigateToFilePath;
  using StatefulViewModel::SafeExecuteModalFunc;
  using StatefulViewModel::SetPropValue;
  using StatefulViewModel::SetPropValueForResult;
  using StatefulViewModel::SetState;
  using StatefulViewModel::SetStatefulData;
};

// Each test starts without interceptors, routes or theme colours.
class MvvmTest : public ::testing::Test {
 protected:
  // Runs after the members of a derived fixture are destroyed, so modules held there have already
  // unregistered. The journal, log and clock below are still alive at this point.
  ~MvvmTest() override { framework::DestroyScopeSingleton(); }

  static framework::module::IModuleInterceptorService& Interceptors() {
    return *framework::module::GetModuleInterceptorService();
  }

  Journal journal_;
  LogCapture log_;
  ManualClock clock_;
};

}  // namespace kelmar::test
