#include "queued_call.h"

#include <mutex>

#include <QMetaObject>
#include <QObject>

namespace base {
namespace {

// Held while a call is queued, and taken when it arrives.
std::mutex g_handover;

}  // namespace

bool PostQueuedCall(QObject* receiver, std::function<void()> call) {
  const std::lock_guard queueing(g_handover);
  return QMetaObject::invokeMethod(
      receiver,
      [call = std::move(call)] {
        { const std::lock_guard arrived(g_handover); }
        if (call) call();
      },
      Qt::QueuedConnection);
}

}  // namespace base
