#pragma once

#include <atomic>
#include <functional>

namespace base {

// Has `deleter` run by `DestroyScopeSingletons`. Registering a slot again replaces its deleter.
void RegisterScopeSingleton(const void* slot, std::function<void()> deleter);

// Runs the registered deleters, the youngest first, until none is left. The file looper first
// finishes what it is running; other threads must be done with their singletons.
void DestroyScopeSingletons();

// The untyped part of `ScopeSingleton`.
class ScopeSingletonContext {
 public:
  // Destroys the object now, if there is one. The next request makes a new one.
  void Destroy();

 protected:
  constexpr ScopeSingletonContext(void* (*create)(), void (*destroy)(void*))
      : create_(create), destroy_(destroy) {}

  void* Instance() const { return instance_.load(std::memory_order_acquire); }
  void* Create();

 private:
  void Lock();
  void Unlock();

  void* (*const create_)();
  void (*const destroy_)(void*);
  std::atomic<void*> instance_ = nullptr;
  std::atomic<bool> creating_ = false;
  std::atomic<bool> destroying_ = false;
};

// A process-wide object that is made on first use, on any thread, and lives until
// `DestroyScopeSingletons`. Keep it in a source file, so that every module sees the same one:
//
//   Navigator* Navigator::GetInstance() {
//     static base::ScopeSingleton<Navigator> instance;
//     return instance.Get();
//   }
//
// A class with a private constructor befriends its `ScopeSingleton`.
template <typename T>
class ScopeSingleton : public ScopeSingletonContext {
 public:
  constexpr ScopeSingleton() : ScopeSingletonContext(&New, &Delete) {}

  T* Get() {
    void* instance = Instance();
    return static_cast<T*>(instance ? instance : Create());
  }
  T* GetIfExists() const { return static_cast<T*>(Instance()); }

 private:
  static void* New() { return new T(); }
  static void Delete(void* instance) { delete static_cast<T*>(instance); }
};

}  // namespace base
