#include "framework/mvvm/view_model/dispatcher.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "base/log.h"

namespace framework::module {

Dispatcher& Dispatcher::GetInstance() {
  // Never destroyed, since a view model that lives until the process exits still finishes events.
  static Dispatcher* const instance = new Dispatcher();
  return *instance;
}

std::string Dispatcher::Enqueue(Event event) {
  if (event.priority == 0) {
    KLOG(kTrace) << "ignored! event:" << event.event_id << " priority null";
    return {};
  }
  if (IsHigherEventExists(event.priority) && event.should_continue && !event.should_continue()) {
    KLOG(kTrace) << "ignored! event:" << event.event_id << " should not continue";
    return {};
  }
  if (event.event_id.empty()) event.event_id = GenerateDefaultId();
  event.sequence = next_sequence_++;
  KLOG(kTrace) << "Enqueue event: " << event.event_id << ", priority: " << event.priority;
  if (current_.contains(event.event_id) || waiting_.contains(event.event_id)) {
    KLOG(kInfo) << "ignored! duplicate event: " << event.event_id;
    return {};
  }

  const Rank rank{event.priority, event.sequence};
  queue_.emplace(rank, event);
  waiting_.emplace(event.event_id, rank);
  if (MayCoverCurrentEvents(event) && IsHead(event)) {
    Dequeue();
  } else {
    NotifyEventsInTheWay(event);
  }
  return std::move(event.event_id);
}

void Dispatcher::Finish(const std::string& event_id) {
  if (event_id.empty()) {
    KLOG(kError) << "event_id empty";
    return;
  }
  const auto current = current_.extract(event_id);
  const auto waiting = waiting_.extract(event_id);
  if (!current && !waiting) {
    KLOG(kInfo) << "ignored! event: " << event_id << " not found";
    return;
  }
  KLOG(kTrace) << "Finish event: " << event_id;

  // What its callbacks hold may use the dispatcher as it is destroyed, so that comes last.
  const auto finished = queue_.extract(current ? current.mapped() : waiting.mapped());
  KLOG(kTrace) << "Queue size: " << queue_.size();
  if (HeadOutranksCurrentEvents()) Dequeue();
}

void Dispatcher::Dequeue() {
  if (queue_.empty()) return;
  const auto& [rank, head] = *queue_.begin();
  if (!current_.emplace(head.event_id, rank).second) return;

  KLOG(kTrace) << "Dequeue event: " << head.event_id;
  waiting_.erase(head.event_id);
  // The callback may finish its own event.
  if (const auto on_dispatch = head.on_dispatch) on_dispatch();
}

std::string Dispatcher::GenerateDefaultId() {
  return "default_" + std::to_string(std::time(nullptr)) + "_" + std::to_string(next_default_id_++);
}

bool Dispatcher::IsHigherEventExists(uint32_t priority) const {
  return !queue_.empty() && queue_.begin()->first.priority > priority;
}

bool Dispatcher::IsHead(const Event& event) const {
  return !queue_.empty() && queue_.begin()->first.sequence == event.sequence;
}

bool Dispatcher::HeadOutranksCurrentEvents() const {
  return std::ranges::all_of(
      current_, [this](const auto& entry) { return IsHigherEventExists(entry.second.priority); });
}

// Visits copies, and skips the events that an earlier visit has finished.
template <typename Visitor>
void Dispatcher::ForEachCurrentEvent(Visitor visit) {
  for (const auto& [event_id, rank] : std::map(current_)) {
    if (const auto found = queue_.find(rank); found != queue_.end()) visit(Event(found->second));
  }
}

bool Dispatcher::MayCoverCurrentEvents(const Event& event) {
  bool allowed = true;
  ForEachCurrentEvent([&](const Event& current) {
    if (current.priority < event.priority && current.allow_cover) {
      allowed &= current.allow_cover(event);
    }
  });
  return allowed;
}

void Dispatcher::NotifyEventsInTheWay(const Event& event) {
  ForEachCurrentEvent([&event](const Event& current) {
    if (current.priority >= event.priority && current.on_event_waiting) current.on_event_waiting();
  });
}

}  // namespace framework::module
