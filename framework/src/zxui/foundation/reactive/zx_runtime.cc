#include "framework/zxui/foundation/reactive/zx_runtime.h"

#include <map>
#include <utility>
#include <vector>

#include "base/log.h"
#include "framework/zxui/foundation/reactive/zx_native_view_factory.h"
#include "framework/zxui/foundation/reactive/zx_view_root_params.h"

namespace zxui {
namespace {

struct RuntimeContext final : ZXContext {
  NativeViewFactory* native_view_factory = nullptr;
  std::map<std::string, ContentViewFactory*, std::less<>> content_view_factories;
  std::vector<std::function<void()>> uninitialize_callbacks;
  ZXRunnableScheduler* scheduler = nullptr;
  bool dropped_task_logged = false;
  bool missing_platform_logged = false;
  ViewConfiguration view_configuration;
  bool view_configuration_set = false;
};

Runtime* shared_runtime = nullptr;

}  // namespace

Runtime::Runtime() : ZXContextObject(new RuntimeContext) {}

Runtime::~Runtime() = default;

Runtime* Runtime::SharedInstance() {
  if (!shared_runtime) shared_runtime = new Runtime;
  return shared_runtime;
}

void Runtime::Uninit() {
  // The callbacks still find the runtime, to cancel their tasks, and they may add further ones.
  while (shared_runtime) {
    const auto callbacks =
        std::exchange(shared_runtime->GetContext<RuntimeContext>()->uninitialize_callbacks, {});
    if (callbacks.empty()) delete std::exchange(shared_runtime, nullptr);
    for (const auto& callback : callbacks) callback();
  }
}

void Runtime::AddOnUninitializeCallback(std::function<void()> callback) {
  if (callback) GetContext<RuntimeContext>()->uninitialize_callbacks.push_back(std::move(callback));
}

void Runtime::SetSchedule(ZXRunnableScheduler* scheduler) {
  GetContext<RuntimeContext>()->scheduler = scheduler;
}

ZXRunnableScheduler* Runtime::GetSchedule() const {
  return GetContext<RuntimeContext>()->scheduler;
}

uint64_t Runtime::Post(std::function<void()> task, uint64_t delay_ms, base::Location from) {
  if (!task) return 0;
  auto* context = GetContext<RuntimeContext>();
  if (context->scheduler) return context->scheduler->Post(std::move(task), delay_ms, from);
  // Without its deferred work the toolkit still binds values, but draws, animates and loads
  // nothing later, which is hard to trace back to here.
  if (!std::exchange(context->dropped_task_logged, true)) {
    KLOG(kError) << "error: no task scheduler, so the task posted by " << from.function() << " ("
                 << from << ") and any after it are dropped. Make "
                 << "a zxui::ZXQtScheduler after the QApplication, or give Runtime::SetSchedule "
                 << "one of your own.";
  }
  return 0;
}

void Runtime::Cancel(uint64_t id) {
  if (ZXRunnableScheduler* scheduler = GetSchedule()) scheduler->Cancel(id);
}

void Runtime::SetNamedContentViewFactory(std::string_view name, ContentViewFactory* factory) {
  GetContext<RuntimeContext>()->content_view_factories[std::string(name)] = factory;
}

void Runtime::EnumContentViewFactories(
    const std::function<void(const std::string&, ContentViewFactory*)>& visit) const {
  if (!visit) return;
  for (const auto& [name, factory] : GetContext<RuntimeContext>()->content_view_factories) {
    visit(name, factory);
  }
}

ContentViewFactory* Runtime::FindViewFactory(std::string_view name) const {
  const auto& factories = GetContext<RuntimeContext>()->content_view_factories;
  const auto found = factories.find(name);
  return found == factories.end() ? nullptr : found->second;
}

ViewRoot* Runtime::CreateViewRoot(ViewRootParams params, const char* name, const Variant& arguments,
                                  std::string_view factory_name) {
  ContentViewFactory* factory = FindViewFactory(factory_name);
  return factory ? factory->CreateViewRoot(std::move(params), name, arguments) : nullptr;
}

void Runtime::DestroyRootView(ViewRoot* root, std::string_view factory_name) {
  if (ContentViewFactory* factory = FindViewFactory(factory_name)) factory->DestroyViewRoot(root);
}

void Runtime::SetDefaultNativeViewFactory(NativeViewFactory* factory) {
  auto& context = *GetContext<RuntimeContext>();
  context.native_view_factory = factory;
  // Without a platform again, the next view that needs one is worth a word again.
  context.missing_platform_logged = false;
}

// Without a platform, a text or a field has nothing to measure or show it with.
NativeViewFactory* Runtime::NativeViewFactoryFor(const char* type) {
  auto& context = *GetContext<RuntimeContext>();
  if (!context.native_view_factory && !std::exchange(context.missing_platform_logged, true)) {
    KLOG(kError) << "A view that needs the platform (" << type
                 << ") was built before InitializeForQt(): call InitializeForQt() first. Such "
                    "views measure as empty and show nothing.";
  }
  return context.native_view_factory;
}

NativeView* Runtime::CreateNativeView(int64_t ref) {
  NativeViewFactory* factory = NativeViewFactoryFor("a native view");
  return factory ? factory->CreateNativeView(ref) : nullptr;
}

NativeView* Runtime::CreateNativeView(const char* type, const NativeView* parent, int index,
                                      Variant* properties) {
  NativeViewFactory* factory = NativeViewFactoryFor(type);
  return factory ? factory->CreateNativeView(type, parent, index, properties) : nullptr;
}

void Runtime::DestroyNativeView(NativeView* view) {
  NativeViewFactory* factory = GetContext<RuntimeContext>()->native_view_factory;
  if (factory) factory->DestroyNativeView(view);
}

NativeViewRoot* Runtime::CreateNativeViewRoot(int64_t ref) {
  NativeViewFactory* factory = GetContext<RuntimeContext>()->native_view_factory;
  return factory ? factory->CreateNativeViewRoot(ref) : nullptr;
}

void Runtime::DestroyNativeViewRoot(NativeViewRoot* root) {
  NativeViewFactory* factory = GetContext<RuntimeContext>()->native_view_factory;
  if (factory) factory->DestroyNativeViewRoot(root);
}

void Runtime::SetViewConfiguration(const ViewConfiguration& configuration) {
  RuntimeContext* context = GetContext<RuntimeContext>();
  if (std::exchange(context->view_configuration_set, true)) {
    KLOG(kError) << "SetViewConfiguration  call only once";
  }
  context->view_configuration = configuration;
}

const ViewConfiguration& Runtime::GetViewConfiguration() const {
  return GetContext<RuntimeContext>()->view_configuration;
}

void PendingTask::Post(std::function<void()> task, uint64_t delay_ms, base::Location from) {
  Cancel();
  if (!task) return;
  // The guard covers a task that `Cancel` cannot reach because the scheduler has been withdrawn.
  auto run = posted_.Guard([this, task = std::move(task)] {
    id_ = 0;
    task();
  });
  id_ = Runtime::SharedInstance()->Post(std::move(run), delay_ms, from);
}

void PendingTask::Cancel() {
  if (id_ == 0) return;
  posted_.Invalidate();
  const uint64_t id = std::exchange(id_, 0);
  if (shared_runtime) shared_runtime->Cancel(id);
}

}  // namespace zxui
