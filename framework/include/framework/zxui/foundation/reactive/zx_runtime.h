#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/lifetime.h"
#include "base/location.h"
#include "base/variant.h"
#include "framework/zxui/foundation/reactive/zx_context_object.h"

namespace zxui {

class NativeView;
class NativeViewFactory;
class NativeViewRoot;
class ViewRoot;
struct ViewRootParams;

// Runs the toolkit's deferred work. The host implements it; all calls come from the GUI thread.
class ZXRunnableScheduler {
 public:
  virtual ~ZXRunnableScheduler() = default;

  // Runs `task` on the GUI thread once `delay_ms` have passed, never within this call. Returns an
  // id other than 0.
  virtual uint64_t Post(std::function<void()> task, uint64_t delay_ms, base::Location from) = 0;
  // May be given any id, also 0 or that of a task that has run.
  virtual void Cancel(uint64_t id) = 0;
};

// Builds view trees by name.
class ContentViewFactory {
 public:
  virtual ~ContentViewFactory() = default;

  // Null when it builds nothing.
  virtual ViewRoot* CreateViewRoot(ViewRootParams params, const char* name,
                                   const Variant& arguments) = 0;
  virtual void DestroyViewRoot(ViewRoot* root) = 0;
};

// Settings for all views, given once at start-up.
struct ViewConfiguration {
  // When false, no focusable view takes the focus.
  bool focusable_enabled = true;
  // When true, clickable views also take the focus and can be confirmed by key.
  bool clickable_focusable = false;
  // How gesture detectors estimate velocities; -1 is the default strategy.
  int32_t velocity_tracker_strategy = -1;
};

// What the toolkit shares across the process: the task scheduler, the view factories and the view
// configuration. It owns neither the scheduler nor the factories. GUI thread only.
class Runtime final : public ZXContextObject {
 public:
  // Made on first use; never null.
  static Runtime* SharedInstance();
  // Runs the uninitialize callbacks and destroys the runtime, if there is one. The next
  // `SharedInstance` starts afresh.
  static void Uninit();
  void AddOnUninitializeCallback(std::function<void()> callback);

  void SetSchedule(ZXRunnableScheduler* scheduler);
  ZXRunnableScheduler* GetSchedule() const;
  // Returns the id for `Cancel`. Without a scheduler the task is dropped and the id is 0.
  uint64_t Post(std::function<void()> task, uint64_t delay_ms = 0, base::Location from = {});
  void Cancel(uint64_t id);

  // Replaces an earlier factory of that name; null withdraws it.
  void SetNamedContentViewFactory(std::string_view name, ContentViewFactory* factory);
  // Visits the names in order, the withdrawn ones with a null factory.
  void EnumContentViewFactories(
      const std::function<void(const std::string&, ContentViewFactory*)>& visit) const;
  // Null, or nothing, when `factory_name` has no factory.
  ViewRoot* CreateViewRoot(ViewRootParams params, const char* name, const Variant& arguments,
                           std::string_view factory_name);
  void DestroyRootView(ViewRoot* root, std::string_view factory_name);

  // The operations below go to this factory; without one they give null or do nothing.
  void SetDefaultNativeViewFactory(NativeViewFactory* factory);
  NativeView* CreateNativeView(int64_t ref);
  NativeView* CreateNativeView(const char* type, const NativeView* parent, int index,
                               Variant* properties);
  void DestroyNativeView(NativeView* view);
  NativeViewRoot* CreateNativeViewRoot(int64_t ref);
  void DestroyNativeViewRoot(NativeViewRoot* root);

  // A second call is logged as an error, but takes effect.
  void SetViewConfiguration(const ViewConfiguration& configuration);
  const ViewConfiguration& GetViewConfiguration() const;

 private:
  Runtime();
  ~Runtime() override;

  ContentViewFactory* FindViewFactory(std::string_view name) const;
  // The platform's factory; null before it is set up, which is logged once.
  NativeViewFactory* NativeViewFactoryFor(const char* type);
};

// At most one pending `Runtime` task, cancelled when this object dies. A member of this type makes
// it safe for the task to capture `this`.
class PendingTask {
 public:
  PendingTask() = default;
  PendingTask(const PendingTask&) = delete;
  PendingTask& operator=(const PendingTask&) = delete;
  ~PendingTask() { Cancel(); }

  // Posts `task` in place of the pending one.
  void Post(std::function<void()> task, uint64_t delay_ms = 0, base::Location from = {});
  void Cancel();
  // False again as soon as the task starts.
  bool IsPending() const { return id_ != 0; }

 private:
  uint64_t id_ = 0;
  base::Lifetime posted_;
};

}  // namespace zxui
