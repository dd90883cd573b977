#pragma once

namespace zxui {

// The types of the plain Qt events by which a host tells legacy windows what Qt does not. Every
// such window hears them, whichever object they are sent to.
struct HostEventType {
  static constexpr int kFocusLost = 1003;
  // A window that does not accept the focus takes it as lost unless the cursor is over it.
  static constexpr int kPressedElsewhere = 1006;
  static constexpr int kWillMinimize = 1013;
  static constexpr int kWillMaximize = 1015;
};

}  // namespace zxui
