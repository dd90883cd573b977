#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

namespace framework::module {

// Something to present when its turn comes. An empty callback does nothing, or answers true.
struct Event {
  static constexpr uint32_t kDefaultPriority = 75000;

  // Unique among the events that wait or are current; an empty one is made up.
  std::string event_id;
  // Larger is more urgent; 0 is refused.
  uint32_t priority = kDefaultPriority;
  // Present the event now. It is current from then until it is finished.
  std::function<void()> on_dispatch;
  // Tells a current event that a new one has to wait behind it.
  std::function<void()> on_event_waiting = [] {};
  // Asks a current event whether a more urgent one may be presented over it.
  std::function<bool(const Event& incoming)> allow_cover = [](const Event&) { return true; };
  // Asks a new event whether it wants to queue behind a more urgent one.
  std::function<bool()> should_continue = [] { return true; };
  // The order of arrival, set by the dispatcher.
  uint64_t sequence = 0;

  bool operator==(const Event& other) const { return event_id == other.event_id; }
};

// Decides when the alerts of all view models appear: by priority, and first come, first served
// among equals. Callbacks run synchronously and may enqueue and finish events. Main thread only.
class Dispatcher {
 public:
  static Dispatcher& GetInstance();

  // Returns the event's id, or "" when it was refused.
  std::string Enqueue(Event event);
  // Ends an event, whether it is current or still waits, and lets the next one through.
  void Finish(const std::string& event_id);

 private:
  struct Rank {
    uint32_t priority;
    uint64_t sequence;

    bool operator<(const Rank& other) const {
      return priority != other.priority ? priority > other.priority : sequence < other.sequence;
    }
  };

  void Dequeue();
  std::string GenerateDefaultId();
  bool IsHigherEventExists(uint32_t priority) const;
  bool IsHead(const Event& event) const;
  bool MayCoverCurrentEvents(const Event& event);
  void NotifyEventsInTheWay(const Event& event);
  bool HeadOutranksCurrentEvents() const;
  template <typename Visitor>
  void ForEachCurrentEvent(Visitor visit);

  // Every unfinished event, current or waiting; the first is the head.
  std::map<Rank, Event> queue_;
  std::map<std::string, Rank> current_;
  std::unordered_map<std::string, Rank> waiting_;
  uint64_t next_sequence_ = 0;
  uint32_t next_default_id_ = 0;
};

}  // namespace framework::module
