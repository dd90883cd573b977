#pragma once

#include <deque>
#include <memory>

#include <QDeadlineTimer>
#include <QKeyEvent>

namespace zxui {

// The keys that a view root took straight from the system a moment ago, so that a copy of one
// that Qt's accessibility bridge hands back afterwards is not taken a second time. GUI thread only.
class ZXQtTakenKeys {
 public:
  void Remember(const QKeyEvent& event);
  // Whether `copy` repeats the earliest key still remembered; that one is then forgotten. A copy
  // of no remembered key means that the copies no longer follow the keys, and all are forgotten.
  bool TakeCopy(const QKeyEvent& copy);

 private:
  struct Taken {
    std::unique_ptr<QKeyEvent> event;
    QDeadlineTimer expiry;
  };

  void ForgetExpired();

  std::deque<Taken> keys_;
};

}  // namespace zxui
