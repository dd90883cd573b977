#pragma once

#include <cstdint>

namespace zxui {

// What the view tree that is being built will be shown in.
enum class WindowMode : uint32_t {
  Widget = 0,  // A widget in a window of the host's.
  Legacy = 1,
  NewGen = 2,
};

// Lets a window view tell that it is built in a tree of the wrong kind, which it logs. The view
// factories push the mode around a tree's builder. GUI thread only.
class WindowControl {
 public:
  virtual void PushMode(WindowMode mode) = 0;
  // Returns how many modes are left; does nothing when there is none.
  virtual uint64_t PopMode() = 0;
  // The innermost mode; `Legacy` when none is pushed.
  virtual WindowMode CurrentMode() const = 0;

  virtual void EnterAssertScope() = 0;
  virtual void LeaveAssertScope() = 0;
  virtual bool InAssertScope() const = 0;

 protected:
  ~WindowControl() = default;
};

// Never null; may be called on any thread.
WindowControl* GetZXWindowControl();

// Pushes a mode until the end of the block.
class [[nodiscard]] WindowModeScope {
 public:
  explicit WindowModeScope(WindowMode mode) { GetZXWindowControl()->PushMode(mode); }
  WindowModeScope(const WindowModeScope&) = delete;
  WindowModeScope& operator=(const WindowModeScope&) = delete;
  ~WindowModeScope() { GetZXWindowControl()->PopMode(); }
};

// Until the end of the block, a window in the wrong mode is logged as information, not as an error.
class [[nodiscard]] WindowAssertScope {
 public:
  WindowAssertScope() { GetZXWindowControl()->EnterAssertScope(); }
  WindowAssertScope(const WindowAssertScope&) = delete;
  WindowAssertScope& operator=(const WindowAssertScope&) = delete;
  ~WindowAssertScope() { GetZXWindowControl()->LeaveAssertScope(); }
};

}  // namespace zxui
