// The module that shows the views and modifiers of the toolkit.
#include "framework/module/module_service.h"
#include "gallery/kit/feature_module.h"
#include "gallery/toolkit/pages.h"
#include "string_ids.h"

namespace {

using namespace gallery;

constexpr char kName[] = "toolkit";

// Each entry holds the page's name, the string ids of its title and summary, and the function that
// builds it.
std::vector<Page> Pages() {
  return {{"layout", kLayoutTitle, kLayoutSummary, LayoutPage},
          {"containers", kContainersTitle, kContainersSummary, ContainersPage},
          {"state", kStateTitle, kStateSummary, StatePage},
          {"text", kTextTitle, kTextSummary, TextPage},
          {"images", kImagesTitle, kImagesSummary, ImagesPage},
          {"controls", kControlsTitle, kControlsSummary, ControlsPage},
          {"input", kInputTitle, kInputSummary, InputPage},
          {"scrolling", kScrollingTitle, kScrollingSummary, ScrollingPage},
          {"lists", kListsTitle, kListsSummary, ListsPage},
          {"drawing", kDrawingTitle, kDrawingSummary, DrawingPage},
          {"layers", kLayersTitle, kLayersSummary, LayersPage},
          {"animation", kAnimationTitle, kAnimationSummary, AnimationPage}};
}

// Owns the module; the module service only gets a plain pointer to it.
std::unique_ptr<FeatureModule> g_module;

}  // namespace

// C linkage keeps the names of this function and Deactivate unmangled, so they can be looked up as
// symbols.
extern "C" void Activate() {
  // Only a factory is registered: the module and its list of pages are made when the service calls
  // it.
  framework::module::GetModuleService()->RegisterModule(kName, [] {
    g_module = std::make_unique<FeatureModule>(kName, kEndOfStrings, Pages());
    return g_module.get();
  });
}

// Destroys the module, so the pointer given to the service must not be used afterwards. If the
// factory never ran, this does nothing.
extern "C" void Deactivate() { g_module.reset(); }
