#include "base/scope_singleton.h"

#include <mutex>
#include <thread>
#include <vector>

#include "base/looper.h"
#include "base/scoped.h"

namespace base {
namespace {

class Registry {
 public:
  // Never destroyed: singletons may be asked for while the process exits.
  static Registry& Get() {
    static auto* registry = new Registry;
    return *registry;
  }

  void Put(const void* slot, std::function<void()> deleter) {
    const std::lock_guard lock(mutex_);
    std::erase_if(entries_, [slot](const Entry& entry) { return entry.slot == slot; });
    if (deleter) entries_.push_back({slot, std::move(deleter)});
  }

  std::function<void()> TakeYoungest() {
    const std::lock_guard lock(mutex_);
    if (entries_.empty()) return nullptr;
    std::function<void()> deleter = std::move(entries_.back().deleter);
    entries_.pop_back();
    return deleter;
  }

 private:
  struct Entry {
    const void* slot;
    std::function<void()> deleter;
  };

  std::mutex mutex_;
  std::vector<Entry> entries_;
};

}  // namespace

void RegisterScopeSingleton(const void* slot, std::function<void()> deleter) {
  Registry::Get().Put(slot, std::move(deleter));
}

void DestroyScopeSingletons() {
  // A file task may still be using what it took from `Get()`.
  threading::LooperThread::FinishFileWork();
  while (const auto deleter = Registry::Get().TakeYoungest()) deleter();
}

void ScopeSingletonContext::Lock() {
  while (creating_.exchange(true, std::memory_order_acquire)) std::this_thread::yield();
}

void ScopeSingletonContext::Unlock() { creating_.store(false, std::memory_order_release); }

void* ScopeSingletonContext::Create() {
  Lock();
  const ScopeExit unlock([this] { Unlock(); });
  if (!Instance()) {
    instance_.store(create_(), std::memory_order_release);
    RegisterScopeSingleton(this, [this] { Destroy(); });
  }
  return Instance();
}

void ScopeSingletonContext::Destroy() {
  // Asked again while it dies, by what the object owns.
  if (destroying_.load(std::memory_order_acquire)) return;
  // Another thread that asks for the object meanwhile waits, and then gets a new one.
  Lock();
  const ScopeExit unlock([this] { Unlock(); });
  if (!Instance()) return;
  // The object stays reachable while it dies: what it owns may still unregister from it.
  destroying_.store(true, std::memory_order_release);
  destroy_(Instance());
  instance_.store(nullptr, std::memory_order_release);
  destroying_.store(false, std::memory_order_release);
}

}  // namespace base
