#pragma once

#include <functional>
#include <memory>

namespace zxui {

// A handle for moving focus to a place in the tree: create one, bind it to a view with the
// FocusRequester() builder, and call RequestFocus(). It keeps no view alive. GUI thread only.
//
// Each operation tries the bound targets in binding order and returns whether one succeeded.
class FocusRequester {
 public:
  static std::shared_ptr<FocusRequester> Create();

  // Destinations for FocusProperties: search as usual, and cancel the move.
  static std::shared_ptr<FocusRequester> Default();
  static std::shared_ptr<FocusRequester> Cancel();

  virtual bool RequestFocus() = 0;

  // Requests focus after the next frame, when a view that was just built has its size. The call
  // and its callback are dropped when a request is already pending or no view is bound.
  virtual void PostRequestFocus(std::function<void(bool)> callback = nullptr) = 0;

  // Makes the focused target refuse to give up focus, until FreeFocus() or a forced clear.
  virtual bool CaptureFocus() = 0;
  virtual bool FreeFocus() = 0;

  // Remembers which target at or below the bound one is focused, and focuses it again.
  virtual bool SaveFocusedChild() = 0;
  virtual bool RestoreFocusedChild() = 0;

 protected:
  ~FocusRequester() = default;
};

}  // namespace zxui
