/*
 * Declares what the module's source files need from each other: page builders, view model
 * factories, the type ids that link the two, and the picker's page name.
 */
#pragma once

#include <memory>

#include "gallery/kit/page_view_model.h"
#include "gallery/kit/style.h"
#include "string_ids.h"

namespace zxui::ext {
class ZXModuleRuntime;
}

// The pages of the module "workflow", and their view models.
namespace gallery {

// Starts right after PageViewModel::kType, so neither id equals that of the base view model.
enum ViewModelType { kDialogsViewModel = PageViewModel::kType + 1, kNavigationViewModel };

void DialogsPage();
std::shared_ptr<PageViewModel> MakeDialogsViewModel();

inline constexpr char kPickerPage[] = "navigation/picker";
void NavigationPage();
void PickerPage();
std::shared_ptr<PageViewModel> MakeNavigationViewModel();

void WindowsPage();
void RegisterWindows(zxui::ext::ZXModuleRuntime& module);

}  // namespace gallery
