#pragma once

#include <cstdint>

namespace zxui {

// The ids of the events that views and their native views raise (see `View::OnEvent`). They are
// plain numbers because the set is open: a native extension view may raise ids of its own.
struct ViewEvent {
  // Every view.
  static constexpr int64_t kAttached = 0x01010101;  // sticky while the view is mounted
  static constexpr int64_t kDetached = 0x01010102;
  static constexpr int64_t kHiddenAggregated =
      0x01010103;  // sticky; true when it or an ancestor is hidden

  // Text and text fields.
  static constexpr int64_t kTextFieldValueChanged = 2;  // "value", "change"
  static constexpr int64_t kTextFieldPressed = 9;
  static constexpr int64_t kSpanClicked = 18;  // "span_id"
  static constexpr int64_t kImeAction = 24;    // "action"; the result says whether it was handled
  static constexpr int64_t kTextLayout = 45;   // "native_ptr"

  // Images.
  static constexpr int64_t kImageAnimation = 25;  // "state", "event_type"

  // Drop targets.
  static constexpr int64_t kDropEnter = 38;
  static constexpr int64_t kDropMove = 39;
  static constexpr int64_t kDropExit = 40;
  static constexpr int64_t kDropDown = 41;  // "details", "local_position", "global_position"

  // Window dockers.
  static constexpr int64_t kDockStateChanged = 42;  // "docked"

  // Windows.
  static constexpr int64_t kWindowWillClose = 20;  // "spontaneous"; the result may hold "can_close"
  static constexpr int64_t kWindowBackRequest = 21;
  static constexpr int64_t kWindowTouchOutside = 22;
  static constexpr int64_t kWindowScreenDidChange = 23;
  static constexpr int64_t kWindowClose = 26;
  static constexpr int64_t kWindowShow = 27;
  static constexpr int64_t kWindowHide = 28;
  static constexpr int64_t kWindowMove = 29;
  static constexpr int64_t kWindowResize = 30;
  static constexpr int64_t kWindowFocusChanged = 31;
  static constexpr int64_t kWindowMiniaturized = 32;
  static constexpr int64_t kWindowMaximized = 33;
  static constexpr int64_t kWindowEnterFullScreen = 34;
  static constexpr int64_t kWindowDeminiaturized = 35;
  static constexpr int64_t kWindowActivate = 36;
  static constexpr int64_t kWindowDeactivate = 37;
  static constexpr int64_t kWindowHandleChanged = 46;
  static constexpr int64_t kWindowWillEnterFullscreen = 1020;
  static constexpr int64_t kWindowDidEnterFullscreen = 1021;
  static constexpr int64_t kWindowWillLeaveFullscreen = 1022;
  static constexpr int64_t kWindowDidLeaveFullscreen = 1023;
  static constexpr int64_t kWindowWillMiniaturize = 1024;
  static constexpr int64_t kWindowDidBecomeKey = 1025;
  static constexpr int64_t kWindowDidResignKey = 1026;
  static constexpr int64_t kWindowDidExitMove = 1027;
  static constexpr int64_t kWindowStateChanged = 1028;
  static constexpr int64_t kWindowWillMaximized = 1029;
  static constexpr int64_t kWindowWillUnMaximized = 1030;
  static constexpr int64_t kWindowDidUnMaximized = 1031;
  static constexpr int64_t kWindowDidEnterMove = 1032;
};

}  // namespace zxui
