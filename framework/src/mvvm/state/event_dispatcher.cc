#include "framework/mvvm/state/event_dispatcher.h"

#include "base/log.h"
#include "framework/utility/observable.h"

namespace framework {
namespace {

// Bounds a pass in which every listener registers another one.
constexpr int kMaxRounds = 20;

}  // namespace

bool EventDispatcherBase::Register(void* listener) {
  return Register(listener, ObserverIdOf(listener));
}

bool EventDispatcherBase::Register(void* listener, uint64_t identifier) {
  if (!listener) {
    KLOG(kError) << "RegisterListener with nullptr listener!";
    return false;
  }
  if (FindLive(identifier)) {
    KLOG(kError) << "RegisterListener with duplicated listener!";
    return false;
  }
  (iterating_ ? pending_ : listeners_).push_back({listener, identifier});
  return true;
}

bool EventDispatcherBase::UnregisterListener(uint64_t identifier) {
  if (identifier == 0) {
    KLOG(kError) << "UnregisterListener with nullptr listener identifier!";
    return false;
  }
  Record* record = FindLive(identifier);
  if (!record) return false;
  record->alive = false;
  if (!iterating_) EraseDeadRecords();
  return true;
}

void EventDispatcherBase::ForEach(const std::function<void(void*)>& visit) {
  if (iterating_) {
    KLOG(kError) << "Iterating listeners is not allowed on iterating!";
    return;
  }
  iterating_ = true;
  pending_.clear();
  VisitFrom(0, visit);
  for (int round = 0; round < kMaxRounds && !pending_.empty(); ++round) {
    const size_t first_added = listeners_.size();
    listeners_.insert(listeners_.end(), pending_.begin(), pending_.end());
    pending_.clear();
    if (options_.call_listeners_added_during_pass) VisitFrom(first_added, visit);
  }
  if (!pending_.empty()) {
    KLOG(kError) << "Too many iterations in ForEachListener, break to avoid infinite loop!";
  }
  EraseDeadRecords();
  iterating_ = false;
}

EventDispatcherBase::Record* EventDispatcherBase::FindLive(uint64_t identifier) {
  for (auto* records : {&listeners_, &pending_}) {
    for (Record& record : *records) {
      if (record.alive && record.identifier == identifier) return &record;
    }
  }
  return nullptr;
}

void EventDispatcherBase::VisitFrom(size_t first, const std::function<void(void*)>& visit) {
  for (size_t i = first; i < listeners_.size(); ++i) {
    if (listeners_[i].alive) visit(listeners_[i].listener);
  }
}

void EventDispatcherBase::EraseDeadRecords() {
  std::erase_if(listeners_, [](const Record& record) { return !record.alive; });
}

}  // namespace framework
