// Route URIs and their parameters, as pages, modules and saved navigator contexts hand them to the
// navigator: pushed, sent to a module's router, restored from a navigator context, completed,
// popped and looked up by id.
//
// The input is a few operation bytes, then a URI, a line break and the parameters as JSON (or, when
// they do not parse, as text).
#include <set>

#include "base/json.h"
#include "base/looper.h"
#include "framework/module/manifest/module_manifest.h"
#include "framework/module/module_runtime_base_impl.h"
#include "framework/module/navigator/navigator.h"
#include "framework/mvvm/service/service_provider.h"
#include "fuzz_support.h"
#include "module/module_service_impl.h"

namespace {

using namespace framework;
using namespace framework::module;

constexpr char kModuleName[] = "fuzz";
constexpr char kScheme[] = "app://inbox";
constexpr size_t kOperations = 6;

// A module that owns one scheme and has the built-in services, so that requests reach a router.
class FuzzModule : public ModuleRuntimeBaseImpl {
 public:
  FuzzModule() : ModuleRuntimeBaseImpl(nullptr, nullptr) {
    ModuleManifest manifest{.name = kModuleName};
    manifest.schemes.push_back({kScheme});
    ModuleServiceImpl::GetInstance()->RegisterManifest(manifest);
    GetModuleService()->RegisterModule(kModuleName, [this] { return this; });
  }

  const char* GetModuleName() override { return kModuleName; }

 private:
  struct Services : ServiceProviderBaseImpl {
    Service* CreateService(int) override { return nullptr; }
  };

  IServiceProvider* BuildServiceProvider() override { return new Services(); }
  IModelProvider* BuildModelProvider() override { return nullptr; }
  IViewModelProvider* BuildViewModelProvider() override { return nullptr; }
};

Variant ParseParams(std::string_view text) {
  base::json::JsonValue json;
  if (json.ParseFromJson(text) == base::json::JsonValue::kOk) return json.AsVariant();
  return std::string(text);
}

std::shared_ptr<Context> ContextOf(const Variant& record) {
  auto context = std::make_shared<Context>();
  context->Reset(record);
  return context;
}

// Runs one operation and notes the ids of the routes that it may have installed.
void Run(uint8_t operation, const std::string& uri, const Variant& params, std::set<int>& ids) {
  // No id, one of a route that this input installed or, before there is any, a small unknown one.
  const int id = operation / 8 == 0 || ids.empty()
                     ? operation / 8
                     : *std::next(ids.begin(), (operation / 8) % ids.size());
  const auto note_last = [&] {
    if (const auto route = Navigator::FindLastRouteOf(uri)) ids.insert(route->id());
  };
  switch (operation % 8) {
    case 0:
      Navigator::Navigate(operation / 8 % 8, uri.c_str(), &params);
      break;
    case 1:
      Navigator::Of(nullptr).Push(uri, params);
      note_last();
      break;
    case 2:
      Navigator::Of(nullptr).PushModalWithInstanceId(uri, kScheme, params.AsStr(), params);
      note_last();
      break;
    case 3: {
      Variant record = params.IsMap() ? params : Variant(VariantMap{{"router_params", params}});
      if (!record.Has("scheme")) record.Set("scheme", uri);
      if (!record.Has("host_uri")) record.Set("host_uri", uri);
      const int restored = id == 0 ? record.GetInt32("page_id") : id;
      Navigator::RestoreRouteIfNeeded(restored, record);
      ids.insert(restored);
      break;
    }
    case 4: {
      Variant result = params;
      Navigator::OnRoutePop(id, &result);
      break;
    }
    case 5:
      if (const auto route = Navigator::FindRouteById(id)) {
        Navigator::Of(ContextOf(VariantMap{{"scheme", uri}, {"route_id", id}})).Pop(params);
      }
      break;
    case 6:
      Navigator::Of(nullptr).PopLastRouteOf(uri);
      break;
    default:
      Navigator::Of(nullptr).PopUntil(uri);
      Navigator::Of(nullptr).PopOther(uri);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzModule* const module = new FuzzModule;
  (void)module;

  const size_t operations = std::min(size, kOperations);
  const std::string_view rest = kelmar::fuzz::AsText(data + operations, size - operations);
  const size_t line_end = std::min(rest.find('\n'), rest.size());
  const std::string uri(rest.substr(0, line_end));
  const Variant params = ParseParams(rest.substr(std::min(line_end + 1, rest.size())));

  std::set<int> ids;
  for (size_t i = 0; i < operations; ++i) Run(data[i], uri, params, ids);

  // Each input starts with no routes of its own, and nothing left to run. A route is completed as
  // it goes, so that nobody keeps waiting for it.
  for (const int id : ids) Navigator::OnRoutePop(id);
  while (base::threading::LooperThread::MainLooper()->RunDueTasks()) {
  }
  return 0;
}
