#pragma once

#include <functional>

class QObject;

namespace base {

// Has `receiver`'s thread run `call` from its event loop, as a queued call. Returns false when Qt
// refuses it. Qt's queue orders the post before the call, but Qt is not instrumented, so this also
// shows that order to ThreadSanitizer.
bool PostQueuedCall(QObject* receiver, std::function<void()> call);

}  // namespace base
