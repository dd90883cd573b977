#pragma once

#include <atomic>

namespace framework {

// Guards a call that changes values or views, which belong to the GUI thread. On any other thread
// the call is to do nothing: the guard logs one error that names it, the first time, and answers
// false. Keep one for each call, as a function-local static.
//
//   static constinit GuiThreadGuard guard("ZXFree");
//   if (!guard.Allows()) return;
class GuiThreadGuard {
 public:
  explicit constexpr GuiThreadGuard(const char* call) : call_(call) {}
  GuiThreadGuard(const GuiThreadGuard&) = delete;
  GuiThreadGuard& operator=(const GuiThreadGuard&) = delete;

  bool Allows() const { return OnGuiThread() || Refuse(); }

 private:
  static bool OnGuiThread();
  // Logs the first refusal; always false.
  bool Refuse() const;

  const char* const call_;
  mutable std::atomic<bool> reported_{false};
};

}  // namespace framework
