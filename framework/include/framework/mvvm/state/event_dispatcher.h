#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace framework {

// The untyped part of `EventDispatcher`.
class EventDispatcherBase {
 public:
  struct Options {
    // Whether a listener that is registered during a pass is called in that same pass.
    bool call_listeners_added_during_pass = false;
  };

  explicit EventDispatcherBase(Options options) : options_(options) {}

  // Tells whether the identifier was registered.
  bool UnregisterListener(uint64_t identifier);

 protected:
  bool Register(void* listener);
  bool Register(void* listener, uint64_t identifier);
  void ForEach(const std::function<void(void*)>& visit);

 private:
  struct Record {
    void* listener;
    uint64_t identifier;
    bool alive = true;
  };

  Record* FindLive(uint64_t identifier);
  void VisitFrom(size_t first, const std::function<void(void*)>& visit);
  void EraseDeadRecords();

  Options options_;
  std::vector<Record> listeners_;
  std::vector<Record> pending_;
  bool iterating_ = false;
};

// Listeners, which stay the caller's, in the order of their registration. They may be registered
// and unregistered during a pass, but passes do not nest. One thread only.
template <typename Listener>
class EventDispatcher : public EventDispatcherBase {
 public:
  explicit EventDispatcher(Options options = {}) : EventDispatcherBase(options) {}

  // The identifier is the listener's address unless one is given. One that is in use is refused.
  bool RegisterListener(Listener* listener) { return Register(listener); }
  bool RegisterListener(Listener* listener, uint64_t identifier) {
    return Register(listener, identifier);
  }

  void ForEachListener(const std::function<void(Listener*)>& visit) {
    ForEach([&visit](void* listener) { visit(static_cast<Listener*>(listener)); });
  }
};

}  // namespace framework
