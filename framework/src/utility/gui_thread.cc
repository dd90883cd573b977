/*
 * Answers whether the caller is on the main thread, and logs a refused call.
 */
#include "framework/utility/gui_thread.h"

#include "base/log.h"
#include "base/looper.h"

namespace framework {

bool GuiThreadGuard::OnGuiThread() { return base::IsMainThread(); }

bool GuiThreadGuard::Refuse() const {
  // The exchange shows false to a single caller even when threads race here, so the message is
  // logged once.
  if (!reported_.exchange(true, std::memory_order_relaxed)) {
    KLOG(kError) << call_
                 << " was called on a thread other than the GUI thread and did nothing: values "
                    "and views may only be changed on the GUI thread. Post the change to "
                    "base::threading::LooperThread::MainLooper().";
  }
  return false;
}

}  // namespace framework
