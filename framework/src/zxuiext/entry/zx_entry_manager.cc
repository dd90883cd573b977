#include "framework/zxuiext/zx_entry_manager.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "base/scope_singleton.h"
#include "base/time.h"
#include "base/url.h"
#include "framework/module/interceptor/module_interceptor_service.h"
#include "framework/module/interceptor/navigate_interceptor.h"
#include "framework/module/navigator/navigator.h"
#include "framework/module/navigator/navigator_keys.h"
#include "zxuiext/entry/zx_content_view_factories.h"

namespace zxui::ext {
namespace {

namespace key = framework::navigator_key;
using framework::module::GetModuleInterceptorService;
using framework::module::Navigator;

constexpr char kFactorySuffix[] = ".entry";
constexpr char kResourcesKey[] = "__zxui_resources__";

}  // namespace

class ZXEntryContentViewFactory : public ContentViewFactory {
 public:
  explicit ZXEntryContentViewFactory(const ZXEntryManager& manager) : manager_(manager) {}

  const std::vector<EntryInstance>& instances() const { return instances_; }

  ViewRoot* CreateViewRoot(ViewRootParams params, const char* name, const Variant& args) override {
    const EntryItem* entry = manager_.Query(name);
    if (!entry) {
      KLOG(kError) << "entry not found for name: " << name;
      return nullptr;
    }
    // The page may change whatever `name` and `args` lie in.
    EntryInstance instance{.page_id = args.GetInt32(key::kPageId),
                           .uri = name,
                           .instance_id = args.GetString(key::kInstanceId)};
    Navigator::RestoreRouteIfNeeded(instance.page_id, args);

    auto context = std::make_shared<EntryContext>(args, NativeViewContextOf(params));
    const bool is_new_generation = entry->config.feature == EntryConfig::kNewGenerationWindow;
    instance.view_root = BuildViewRoot(std::move(params),
                                       is_new_generation ? WindowMode::NewGen : WindowMode::Legacy,
                                       std::move(context), entry->content);
    instance.create_time_us = util::time::GetTickTimestampUsec();
    return instances_.emplace_back(std::move(instance)).view_root;
  }

  void DestroyViewRoot(ViewRoot* root) override {
    int32_t page_id = 0;
    if (const auto instance = std::ranges::find(instances_, root, &EntryInstance::view_root);
        instance != instances_.end()) {
      page_id = instance->page_id;
      instances_.erase(instance);
    } else {
      KLOG(kError) << "cannot find route for view root";
    }
    ZXFree(root);
    if (page_id != 0) Navigator::OnRoutePop(page_id);
  }

 private:
  const ZXEntryManager& manager_;
  std::vector<EntryInstance> instances_;
};

class ZXNavigatorInterceptor : public framework::module::INavigateInterceptor {
 public:
  ZXNavigatorInterceptor(std::string default_host, const ZXEntryManager& manager)
      : default_host_(std::move(default_host)), manager_(manager) {}

  int OnNavigatorRouteCreate(const std::string& uri) override {
    const EntryItem* entry = manager_.Query(uri);
    if (!entry || entry->config.launch_mode != EntryLaunchMode::kSingleInstance) return 0;
    const EntryInstance* instance = manager_.QueryEntryInstance(uri);
    return instance ? instance->page_id : 0;
  }

  bool OnNavigatorPrePush(NavigatorPushEvent* event) override {
    if (const EntryItem* entry = manager_.Query(event->uri)) {
      const EntryConfig& config = entry->config;
      if (event->host_uri.empty())
        event->host_uri = config.host.empty() ? default_host_ : config.host;
      if (event->record) event->record->Set(kEntryConfigKey, config.ToVariant());
    }
    return false;
  }

 private:
  const std::string default_host_;
  const ZXEntryManager& manager_;
};

ZXEntryManager::ZXEntryManager() = default;

ZXEntryManager::~ZXEntryManager() {
  if (!factory_) return;
  Runtime::SharedInstance()->SetNamedContentViewFactory(factory_name_, nullptr);
  GetModuleInterceptorService()->RemoveNavigateInterceptor(interceptor_);
}

void ZXEntryManager::Init(const std::string& ns, const std::string& uri) {
  if (factory_) {
    KLOG(kError) << "already initialized: " << factory_name_;
    return;
  }
  KLOG(kTrace) << "ns = " << ns << ", uri = " << uri << ", this = " << this;
  factory_name_ = ns + kFactorySuffix;
  factory_ = std::make_unique<ZXEntryContentViewFactory>(*this);
  Runtime::SharedInstance()->SetNamedContentViewFactory(factory_name_, factory_.get());
  interceptor_ = std::make_shared<ZXNavigatorInterceptor>(uri, *this);
  GetModuleInterceptorService()->AddNavigateInterceptor(interceptor_);
}

void ZXEntryManager::Register(const EntryItem& item) {
  entries_.insert_or_assign(item.config.uri, item);
}

const EntryItem* ZXEntryManager::Query(const std::string& name) const {
  const auto url = base::net::URL::From(name);
  const auto entry =
      url ? entries_.find(url->scheme + "://" + url->host + url->path) : entries_.end();
  if (entry == entries_.end()) return nullptr;
  const auto accepts = filter_;
  return !accepts || accepts(&entry->second) ? &entry->second : nullptr;
}

void ZXEntryManager::SetEntryFilter(std::function<bool(const EntryItem*)> filter) {
  filter_ = std::move(filter);
}

ViewRoot* ZXEntryManager::CreateViewFromNavigatorContext(const std::string& module,
                                                         const Variant& navigator_context,
                                                         ViewRootParams params) {
  return CreateViewFromUri(module, navigator_context.GetString(key::kScheme), navigator_context,
                           std::move(params));
}

ViewRoot* ZXEntryManager::CreateViewFromUri(const std::string& module, const std::string& uri,
                                            const Variant& args, ViewRootParams params) {
  return Runtime::SharedInstance()->CreateViewRoot(std::move(params), uri.c_str(), args,
                                                   module + kFactorySuffix);
}

void ZXEntryManager::DestroyView(const std::string& module, ViewRoot* root) {
  Runtime::SharedInstance()->DestroyRootView(root, module + kFactorySuffix);
}

std::vector<const EntryInstance*> ZXEntryManager::AllEntryInstances() {
  std::vector<const EntryInstance*> all;
  ForEachFactory<ZXEntryContentViewFactory>(kFactorySuffix, [&](const auto& factory) {
    for (const EntryInstance& instance : factory.instances()) all.push_back(&instance);
  });
  return all;
}

void ZXEntryManager::PutZXResourcesToRouterParams(Variant& router_params,
                                                  std::shared_ptr<Resources> resources) {
  router_params.Set(kResourcesKey, std::move(resources));
}

std::shared_ptr<Resources> ZXEntryManager::GetZXResourcesFromNavigatorContext(
    const Variant& navigator_context) {
  return Navigator::GetRouterParamsFromNavigatorContext(navigator_context)[kResourcesKey]
      .AsShared<Resources>();
}

const EntryInstance* ZXEntryManager::QueryEntryInstance(const std::string& uri) const {
  const auto& instances = factory_->instances();
  const auto instance = std::ranges::find(instances, uri, &EntryInstance::uri);
  return instance != instances.end() ? &*instance : nullptr;
}

ZXEntryHotReloadManager* ZXEntryHotReloadManager::GetInstance() {
  static base::ScopeSingleton<ZXEntryHotReloadManager> instance;
  return instance.Get();
}

void ZXEntryHotReloadManager::AddHotReloadDelegate(HotReloadDelegate* delegate) {
  if (delegate) delegates_.insert(delegate);
}

void ZXEntryHotReloadManager::RemoveHotReloadDelegate(HotReloadDelegate* delegate) {
  delegates_.erase(delegate);
}

}  // namespace zxui::ext
