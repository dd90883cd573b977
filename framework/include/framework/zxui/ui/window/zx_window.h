#pragma once

// All that an entry needs to describe its window, of either generation.
#include "framework/zxui/ui/window/zx_window_areas.h"
#include "framework/zxui/ui/window/zx_window_legacy.h"
#include "framework/zxui/ui/window/zx_window_ng.h"
