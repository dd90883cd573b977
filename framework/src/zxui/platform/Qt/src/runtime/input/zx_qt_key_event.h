#pragma once

#include "framework/zxui/foundation/view/zx_key_event.h"

class QKeyEvent;

namespace zxui {

// A key that the toolkit has no name for keeps Qt's code, unless that is one of the toolkit's own.
KeyEvent ToKeyEvent(const QKeyEvent& event);

}  // namespace zxui
