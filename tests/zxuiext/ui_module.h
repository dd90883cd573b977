/*
 * Holds what the tests of this directory share: a module whose view models write the calls they
 * get into a journal, a navigator delegate that records pushes and pops, and a base fixture that
 * fails on errors left in the log. A test registers entries or widgets on a UiModule and calls
 * Start(). A view that asks for type 1 then gets its view model through the module's provider.
 * WindowlessHost sees pushes just while it exists, so it has to be there before the first one.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/module/navigator/navigator.h"
#include "framework/module/navigator/navigator_delegate.h"
#include "framework/mvvm/view_model/view_model_provider.h"
#include "framework/zxuiext/zx_module_runtime.h"
#include "framework/zxuiext/zx_stateful.h"
#include "mvvm/mvvm_test.h"
#include "support/headless/headless_test.h"

namespace kelmar::test {

// Writes down what its view tells it.
class JournalViewModel : public OpenViewModel {
 public:
  // The journal is held by reference and must outlive the view model, which may live on for a
  // while after its view has closed.
  explicit JournalViewModel(Journal& journal) : journal_(journal) {}

  void DidCreated(const Variant* params) override {
    init_param = *params;
    journal_.Note("created");
    OpenViewModel::DidCreated(params);
  }
  void DidDependenciesChanged(const Variant* dependencies) override {
    // Changes of other dependencies are left out, so that the journal does not depend on them.
    if (dependencies->Has("configuration")) journal_.Note("configuration");
  }
  void DidAttached(const Variant* params) override {
    journal_.Note("attached");
    OpenViewModel::DidAttached(params);
  }
  void DidDetached() override {
    journal_.Note("detached");
    OpenViewModel::DidDetached();
  }
  void DidChangeLifecycleState(framework::ViewLifecycle state) override {
    // The numeric value of the enum is written, as in "state 4".
    journal_.Note("state " + std::to_string(static_cast<int>(state)));
    OpenViewModel::DidChangeLifecycleState(state);
  }

  Variant init_param;

 private:
  void HandleAction(int action, const Variant* arg) override {
    // An action may come without an argument. Action 3 with "text" gives "action 3 text", and with
    // null just "action 3".
    journal_.Note("action " + std::to_string(action) + (arg ? " " + arg->AsStr() : ""));
  }

  Journal& journal_;
};

// The module "ui", which owns these schemes and builds a `JournalViewModel` for the type 1.
class UiModule : public BareModule, public zxui::ext::ZXModuleRuntimeBase {
 public:
  explicit UiModule(const std::vector<std::string>& schemes = {}) : BareModule("ui", schemes) {}

  // A page that names no host is shown inside the page `default_host`. If that is empty, the page
  // counts as its own host and its push goes to WindowlessHost.
  void Start(const std::string& asset_dir = {}, const std::string& default_host = {}) {
    Init(this, {"ui", asset_dir, true}, default_host);
  }
  zxui::ext::ViewModelDescriptor Descriptor(Variant init_param = {}) {
    // The descriptor points back to this module, which must outlive its use.
    return {1, this, std::move(init_param)};
  }

  bool zipped = false;
  Journal journal;
  // In the order in which they were built.
  std::vector<std::weak_ptr<JournalViewModel>> view_models;

 private:
  struct ViewModels : framework::ViewModelProviderBaseImpl {
    explicit ViewModels(UiModule& module) : ViewModelProviderBaseImpl(&module), module(module) {}
    std::shared_ptr<framework::StatefulViewModel> CreateViewModel(int type) override {
      // For other types the null result means that there is no view model, and the view's content
      // is not built.
      if (type != 1) return nullptr;
      auto view_model = std::make_shared<JournalViewModel>(module.journal);
      // Stored weakly, so that a test can see the release with expired(). Entries are not removed,
      // and an index stays valid for the whole test.
      module.view_models.push_back(view_model);
      return view_model;
    }
    UiModule& module;
  };

  zxui::ext::ZXModuleRuntime* GetZXModuleRuntime() override { return this; }
  framework::IViewModelProvider* BuildViewModelProvider() override { return new ViewModels(*this); }
  bool IsZipResModeEnable(const std::string&) override { return zipped; }
};

// Stands for the host's windows: it keeps the pushes that name no host page.
class WindowlessHost : public framework::module::NavigatorDelegate {
 public:
  // The navigator keeps a plain pointer to this object, so the destructor has to take it out
  // again.
  WindowlessHost() { framework::module::AddNavigatorDelegate(this); }
  ~WindowlessHost() override { framework::module::RemoveNavigatorDelegate(this); }

  std::vector<std::shared_ptr<framework::module::Route>> pushed;
  std::vector<std::shared_ptr<framework::module::Route>> popped;

 private:
  bool HandlePush(framework::module::IModuleRuntime*,
                  std::shared_ptr<framework::module::Route> route) override {
    // A route with another page as its host is declined, which leaves it to that page's
    // controller.
    if (route->settings().resolved_host_uri() != route->settings().uri) return false;
    pushed.push_back(std::move(route));
    return true;
  }
  bool HandlePop(framework::module::IModuleRuntime*,
                 std::shared_ptr<framework::module::Route> route, const Variant*) override {
    // Accepts the pop of a route it has recorded and leaves others alone. The route also stays in
    // `pushed`, so a test can compare the two lists.
    if (std::ranges::find(pushed, route) == pushed.end()) return false;
    popped.push_back(std::move(route));
    return true;
  }
};

inline framework::module::Navigator AppNavigator() {
  return framework::module::Navigator::Of(nullptr);
}

// A test that starts without routes or widgets, and must leave no error in the log.
class BridgeTest : public HeadlessTest {
 protected:
  // Runs after the members of the derived fixture are destroyed. It clears pending tasks and the
  // scope singleton, so that nothing reaches the next test.
  ~BridgeTest() override {
    clock_.RunUntilIdle();
    framework::DestroyScopeSingleton();
  }
  void TearDown() override {
    HeadlessTest::TearDown();
    // Checked after the base class has finished, so errors logged during its teardown count as
    // well.
    EXPECT_THAT(log_.Errors(), IsEmpty());
  }
  // Reads the errors and clears them. A test that expects errors must take them this way, or
  // TearDown() fails it.
  std::vector<std::string> TakeErrors() {
    auto errors = log_.Errors();
    log_.Clear();
    return errors;
  }

  LogCapture log_;
};

}  // namespace kelmar::test
