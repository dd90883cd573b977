// A feature module with one page and its view model.
#include "framework/module/module_runtime_base_impl.h"
#include "framework/module/module_service.h"
#include "framework/mvvm/view_model/stateful_view_model.h"
#include "framework/mvvm/view_model/view_model_provider.h"
#include "framework/zxui/ui/text/zx_text.h"
#include "framework/zxuiext/zx_module_runtime.h"
#include "framework/zxuiext/zx_stateful.h"

namespace {

using namespace zxui;
using framework::module::IModuleRuntime;

// Holds the count behind the page. The page reads it as the property kCount and changes it only by
// sending kAdd.
class CounterViewModel : public framework::StatefulViewModel {
 public:
  static constexpr int kType = 1;
  enum Prop { kCount = 1 };
  enum Action { kAdd = 1 };

 private:
  void HandleAction(int action, const Variant* amount) override {
    // An action without an amount is ignored. Otherwise the amount is added to the current count:
    // 4 and an amount of 1 give 5.
    if (action == kAdd && amount) count_.Set(count_.SnapshotValue() + amount->AsInt32());
  }

  const ZXMutableValue<int> count_ = CreateState(kCount, 0);
};

void CounterPage(IModuleRuntime* module) {
  // The type and the module say which view model the content gets: kType is what
  // ViewModels::CreateViewModel compares against. ZXGetVM is called inside the content, where that
  // view model is available.
  ZXStateful({CounterViewModel::kType, module}, [] {
    const ZXViewModel vm = ZXGetVM();
    const auto label = vm.Prop<int>(CounterViewModel::kCount).Map([](int count) {
      return "A module's page, clicked " + std::to_string(count) + " times";
    });
    // The 1 is the amount that arrives in HandleAction as a Variant.
    const auto add_one = [vm] { vm.Handle(CounterViewModel::kAdd, 1); };
    ZXText(label, TextModifier().Clickable(add_one).Padding(20, 8));
  });
}

class ViewModels : public framework::ViewModelProviderBaseImpl {
 public:
  using ViewModelProviderBaseImpl::ViewModelProviderBaseImpl;

 private:
  // Answers an unknown type with null, so a new view model must be added here as well as given its
  // own kType.
  std::shared_ptr<framework::StatefulViewModel> CreateViewModel(int type) override {
    return type == CounterViewModel::kType ? std::make_shared<CounterViewModel>() : nullptr;
  }
};

// ZXModuleRuntimeBase is a private base, as a class inherits privately by default. Outside code
// cannot convert the module to it and gets that interface through GetZXModuleRuntime.
class CounterModule : public framework::module::ModuleRuntimeBaseImpl, ext::ZXModuleRuntimeBase {
 public:
  CounterModule() {
    // The handler captures `this`, so the entry must not be used after the module is destroyed.
    RegisterEntry(
        {"guide://page/counter", [this](const ext::EntryContext&) { CounterPage(this); }});
    Init(this, {.module = "counter"});
  }

 private:
  const char* GetModuleName() override { return "counter"; }
  ext::ZXModuleRuntime* GetZXModuleRuntime() override { return this; }
  framework::IViewModelProvider* BuildViewModelProvider() override { return new ViewModels(this); }
  // It has no models or services.
  framework::IModelProvider* BuildModelProvider() override { return nullptr; }
  framework::IServiceProvider* BuildServiceProvider() override { return nullptr; }
};

std::unique_ptr<CounterModule> g_module;

}  // namespace

extern "C" void Activate() {
  // The service works with a plain pointer while g_module owns the object. The name here has to
  // match the one from GetModuleName.
  framework::module::GetModuleService()->RegisterModule("counter", [] {
    g_module = std::make_unique<CounterModule>();
    return g_module.get();
  });
}

extern "C" void Deactivate() { g_module.reset(); }
