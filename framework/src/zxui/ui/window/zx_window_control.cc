/*
 * Keeps a stack of window modes and a count of open assert scopes, shared through
 * GetZXWindowControl. The mode tells window code whether it is used in the right place, and an
 * open scope lowers a report of wrong use from error to info.
 */
#include "framework/zxui/ui/window/zx_window_control.h"

#include <vector>

#include "base/log.h"
#include "base/scope_singleton.h"
#include "zxui/ui/window/zx_window_support.h"

namespace zxui {
namespace {

class WindowControlImpl final : public WindowControl {
 public:
  void PushMode(WindowMode mode) override { modes_.push_back(mode); }
  uint64_t PopMode() override {
    // Popping an empty stack is allowed and gives 0; with two modes pushed, it gives 1.
    if (!modes_.empty()) modes_.pop_back();
    return modes_.size();
  }
  WindowMode CurrentMode() const override {
    return modes_.empty() ? WindowMode::Legacy : modes_.back();
  }

  void EnterAssertScope() override { ++assert_scope_depth_; }
  void LeaveAssertScope() override { --assert_scope_depth_; }
  bool InAssertScope() const override { return assert_scope_depth_ > 0; }

 private:
  std::vector<WindowMode> modes_;
  int assert_scope_depth_ = 0;
};

}  // namespace

WindowControl* GetZXWindowControl() {
  static base::ScopeSingleton<WindowControlImpl> instance;
  return instance.Get();
}

void ReportWrongWindowMode(const char* message) {
  if (GetZXWindowControl()->InAssertScope()) {
    KLOG(kInfo) << message;
  } else {
    KLOG(kError) << message;
  }
}

}  // namespace zxui
