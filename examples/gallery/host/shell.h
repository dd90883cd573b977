#pragma once

namespace gallery {

class Overlays;
class Settings;

// The main window: a sidebar that the modules fill, beside the open page.
void Shell(Settings& settings, Overlays& overlays);

}  // namespace gallery
