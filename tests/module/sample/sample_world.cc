/*
 * Holds the state and the runtime that the sample libraries share with the tests. A library's
 * entry point calls SampleWorld, which notes the module's name, runs the hooks and registers a
 * builder with the module service. When the service calls that builder, the world creates a
 * SampleRuntime and keeps ownership of it. The runtime in turn builds the providers defined here.
 */
#include "module/sample/sample_world.h"

#include <dlfcn.h>

#include <filesystem>
#include <string_view>

#include "framework/module/api_channel_base_impl.h"
#include "framework/module/module_service.h"
#include "framework/mvvm/model/model_provider.h"
#include "framework/mvvm/service/service_provider.h"

// Every sample library depends on this one, so a careless symbol look-up would find this function
// in a library that has no entry point of its own.
extern "C" void Activate() { kelmar::test::SampleWorld::Get().activated.push_back("a dependency"); }

namespace kelmar::test {
namespace {

using namespace framework;

class PlainModel : public ModelImpl {
  bool Call(int, const Variant*, Variant*) override { return false; }
};

class Models : public ModelProviderBaseImpl {
  using ModelProviderBaseImpl::ModelProviderBaseImpl;
  // Type 3 gives a SampleModel, type 4 a PlainModel, and another number, such as 5, null.
  Model* CreateModel(int type) override {
    if (type == SampleModel::kType) return new SampleModel;
    return type == SampleModel::kPlainType ? new PlainModel : nullptr;
  }
};

class Services : public ServiceProviderBaseImpl {
  Service* CreateService(int) override { return nullptr; }
};

class Extensions : public extension::ExtensionProviderBase {
  std::shared_ptr<IExtensionInterface> CreateExtension(
      const ExtensionBuilderParam& param) override {
    return SampleWorld::Get().create_extension(param);
  }
};

class Assets : public IResourceProvider {
 public:
  // Keeps a reference to the runtime's `language`, so ChangeLanguage is visible there at once. The
  // runtime declares `language` before `assets_`, so the string is built first and destroyed last.
  explicit Assets(std::string& language) : language_(language) {}

  const std::string& GetString(int32_t) const override { return language_; }
  int32_t GetColor(int32_t) const override { return 0; }
  uint32_t GetThemeColor(const std::string&) const override { return 0; }
  const std::string& GetThemeColorStr(const std::string&) const override { return language_; }
  bool ChangeLanguage(const char* language) override {
    language_ = language;
    return true;
  }

 private:
  std::string& language_;
};

}  // namespace

bool SampleModel::Call(int call_id, const Variant* params, Variant* result) {
  // An unknown call returns before it touches the pointers; an echo needs both of them to be
  // valid.
  if (call_id != kEchoCall) return false;
  *result = *params;
  return true;
}

bool SampleModel::P2PCall(int call_id, uint64_t token, const Variant*, Variant* result) {
  *result = token;
  return call_id == kEchoCall;
}

SampleRuntime::SampleRuntime(std::string name)
    : name_(std::move(name)), assets_(std::make_unique<Assets>(language)) {}

IModelProvider* SampleRuntime::BuildModelProvider() { return new Models(this); }

IServiceProvider* SampleRuntime::BuildServiceProvider() { return new Services; }

IExtensionProvider* SampleRuntime::BuildExtensionProvider() {
  // The function has to be set before the runtime builds its provider, and stay set as long as
  // extensions are created, since Extensions looks it up anew on each call.
  return SampleWorld::Get().create_extension ? new Extensions : nullptr;
}

module::IApiChannel* SampleRuntime::BuildApiChannel() {
  return new module::ApiChannelBaseImpl(this);
}

SampleWorld& SampleWorld::Get() {
  // Built on first use, so a LoadWitness can reach it while its library is still loading.
  static SampleWorld world;
  return world;
}

void SampleWorld::Activate(const std::string& module) {
  // Noted before the hook, so the name is recorded even if the hook throws.
  activated.push_back(module);
  if (before_registering) before_registering(module);
  Register(module);
  if (after_registering) after_registering(module);
}

void SampleWorld::Deactivate(const std::string& module) { deactivated.push_back(module); }

void SampleWorld::Register(const std::string& name) {
  // The builder outlives this call and therefore copies `name`. The vector holds owning pointers,
  // so the address returned stays valid when the vector grows. Building again adds another runtime
  // and keeps the earlier one.
  module::GetModuleService()->RegisterModule(name, [this, name] {
    if (while_building) while_building(name);
    return runtimes.emplace_back(std::make_unique<SampleRuntime>(name)).get();
  });
}

std::string LibraryPathOf(const void* address) {
  Dl_info info;
  if (!dladdr(address, &info)) return "";
  // A module is loaded from a private copy, whose link in /proc names the file it was copied from.
  constexpr std::string_view kCopyPrefix = "/memfd:";
  constexpr std::string_view kCopySuffix = " (deleted)";
  std::error_code failure;
  // Fails for a library that is an ordinary file, whose path is then returned as it is. A link to
  // "/memfd:/tmp/a/a.so (deleted)" loses its suffix and then its prefix, which leaves
  // "/tmp/a/a.so".
  std::string copy = std::filesystem::read_symlink(info.dli_fname, failure);
  if (failure || !copy.starts_with(kCopyPrefix)) return info.dli_fname;
  if (copy.ends_with(kCopySuffix)) copy.resize(copy.size() - kCopySuffix.size());
  return copy.substr(kCopyPrefix.size());
}

}  // namespace kelmar::test
