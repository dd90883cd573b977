/*
 * Stores a window event's result as what Share() makes of the given pointer.
 */
#include "framework/zxui/platform/Qt/zx_qt_window_events.h"

namespace zxui {

void ZXQTWindowEvent::SetResult(const Variant* result) { result_ = Share(result); }

}  // namespace zxui
