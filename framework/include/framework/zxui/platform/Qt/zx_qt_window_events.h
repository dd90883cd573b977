#pragma once

#include <cstdint>
#include <memory>

#include <QEvent>

#include "base/variant.h"

namespace zxui {

// The changes of a window that its view root passes on to the native views below it.
enum class ZXQtWindowState : int32_t {
  kWillMaximize = 0,
  kWillUnmaximize = 1,
  kDidUnmaximize = 2,
  kWillEnterFullScreen = 3,
  kDidEnterFullScreen = 4,
  kWillExitFullScreen = 5,
  kDidExitFullScreen = 6,
  kActivated = 7,
  kDeactivated = 8,
  kBecameKey = 9,
  kResignedKey = 10,
  kMoveStarted = 11,
  kMoveEnded = 12,
  kScreenMetricsChanged = 13,  // With a "change_type": "resolution", "removed" or "primary_change".
};

enum class ViewRootEventType : int32_t {
  kContentSizeChanged = 0,
  kResizabilityChanged = 1,  // "resizable"
  kAdjustSize = 2,
  kAdjustPosition = 3,     // "screen_metrics_changed"
  kMovabilityChanged = 4,  // "movable"
  kBrightnessChanged = 5,  // "brightness"
};

enum class WindowEventType : int32_t {
  kUpdateTitleStyle = 0,
  kQuerySize = 1,      // Answer with "width" and "height".
  kQueryGeometry = 2,  // Answer with "top", "left", "width" and "height".
  kHide = 3,
  kMinimize = 4,
  kToggleFullScreen = 5,
  kRefreshNativeWindowState = 7,
};

// A Qt event of type `kQtType` that carries a kind and parameters.
template <int kQtType, typename Kind>
class ZXQtMessageEvent : public QEvent {
 public:
  explicit ZXQtMessageEvent(Kind kind = {}) : QEvent(QEventType()), kind_(kind) {}

  static constexpr QEvent::Type QEventType() { return static_cast<QEvent::Type>(kQtType); }

  Kind event_type() const { return kind_; }
  void SetEventType(Kind kind) { kind_ = kind; }

  // The parameters are copied; null clears them.
  void SetParams(const Variant* params) { params_ = Share(params); }
  std::shared_ptr<Variant> GetParams() const { return params_; }

 protected:
  static std::shared_ptr<Variant> Share(const Variant* value) {
    return value ? std::make_shared<Variant>(*value) : nullptr;
  }

 private:
  Kind kind_;
  std::shared_ptr<Variant> params_;
};

// What a view root tells the window around it. "view_root" in the parameters is the sender's
// address, as a `ZXQtViewRoot*`.
class ZXQTViewRootEvent : public ZXQtMessageEvent<2002, ViewRootEventType> {
 public:
  using ZXQtMessageEvent::ZXQtMessageEvent;
};

// A request or a question to the owner of a top-level window.
class ZXQTWindowEvent : public ZXQtMessageEvent<2001, WindowEventType> {
 public:
  using ZXQtMessageEvent::ZXQtMessageEvent;

  // The answer is copied; it is null until the receiver gives one. In the library, so that a file
  // that only sees this class does not compile the copy's shared block.
  void SetResult(const Variant* result);
  std::shared_ptr<Variant> GetResult() const { return result_; }

 private:
  std::shared_ptr<Variant> result_;
};

}  // namespace zxui
