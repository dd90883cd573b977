#include "zxui/platform/Qt/src/runtime/input/zx_qt_taken_keys.h"

#include <chrono>

namespace zxui {
namespace {

using namespace std::chrono_literals;

// The bridge waits a tenth of a second for the reader before it hands a key back, so a copy that
// has not come by then never will.
constexpr std::chrono::milliseconds kCopyArrivesWithin = 500ms;
// Keys typed faster than copies come back, held down together, stay well below this.
constexpr size_t kMostRemembered = 16;

bool IsSameKey(const QKeyEvent& a, const QKeyEvent& b) {
  return a.type() == b.type() && a.key() == b.key() && a.modifiers() == b.modifiers() &&
         a.nativeScanCode() == b.nativeScanCode() && a.text() == b.text() &&
         a.isAutoRepeat() == b.isAutoRepeat();
}

}  // namespace

void ZXQtTakenKeys::Remember(const QKeyEvent& event) {
  ForgetExpired();
  if (keys_.size() == kMostRemembered) keys_.pop_front();
  keys_.push_back({std::unique_ptr<QKeyEvent>(static_cast<QKeyEvent*>(event.clone())),
                   QDeadlineTimer(kCopyArrivesWithin)});
}

bool ZXQtTakenKeys::TakeCopy(const QKeyEvent& copy) {
  ForgetExpired();
  if (!keys_.empty() && IsSameKey(*keys_.front().event, copy)) {
    keys_.pop_front();
    return true;
  }
  keys_.clear();
  return false;
}

void ZXQtTakenKeys::ForgetExpired() {
  while (!keys_.empty() && keys_.front().expiry.hasExpired()) keys_.pop_front();
}

}  // namespace zxui
