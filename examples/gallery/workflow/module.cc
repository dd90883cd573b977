// The module that shows view models, navigation and windows at work.
#include "framework/module/module_service.h"
#include "gallery/kit/feature_module.h"
#include "gallery/workflow/pages.h"

namespace {

using namespace gallery;

constexpr char kName[] = "workflow";

// The fifth field selects the view model that WorkflowModule::CreateViewModel makes. The picker
// needs nothing beyond the base type, and it stays out of the menu because the navigation page
// opens it to get a result.
std::vector<Page> Pages() {
  return {
      {"dialogs", kDialogsTitle, kDialogsSummary, DialogsPage, kDialogsViewModel},
      {"navigation", kNavigationTitle, kNavigationSummary, NavigationPage, kNavigationViewModel},
      {kPickerPage, kPickerTitle, kPickerSummary, PickerPage, PageViewModel::kType,
       /*in_menu=*/false},
      {"windows", kWindowsTitle, kWindowsSummary, WindowsPage}};
}

class WorkflowModule : public FeatureModule {
 public:
  WorkflowModule() : FeatureModule(kName, kEndOfStrings, Pages()) { RegisterWindows(*this); }

 private:
  // Handles the two types of this module and leaves the rest, such as the picker's
  // PageViewModel::kType, to the base class.
  std::shared_ptr<PageViewModel> CreateViewModel(int type) override {
    if (type == kDialogsViewModel) return MakeDialogsViewModel();
    if (type == kNavigationViewModel) return MakeNavigationViewModel();
    return FeatureModule::CreateViewModel(type);
  }
};

std::unique_ptr<WorkflowModule> g_module;

}  // namespace

extern "C" void Activate() {
  // The service receives a plain pointer; g_module remains the owner until Deactivate destroys the
  // module.
  framework::module::GetModuleService()->RegisterModule(kName, [] {
    g_module = std::make_unique<WorkflowModule>();
    return g_module.get();
  });
}

extern "C" void Deactivate() { g_module.reset(); }
