#pragma once

#include "gallery/kit/style.h"

// The pages of the module "toolkit", each in the file of its name in pages/.
namespace gallery {

void AnimationPage();
void ContainersPage();
void ControlsPage();
void DrawingPage();
void ImagesPage();
void InputPage();
void LayersPage();
void LayoutPage();
void ListsPage();
void ScrollingPage();
void StatePage();
void TextPage();

}  // namespace gallery
