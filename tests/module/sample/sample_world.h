#pragma once

// What the sample module libraries share with the tests that load them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/extension/extension_provider.h"
#include "framework/module/module_runtime_base_impl.h"
#include "framework/mvvm/model/priority_model.h"
#include "framework/mvvm/resource/resource_provider.h"

namespace kelmar::test {

// Answers kEchoCall with its parameters, and a point-to-point call with the token.
class SampleModel : public framework::PriorityModel {
 public:
  static constexpr int kType = 3;
  // A model of this type has no priority events.
  static constexpr int kPlainType = 4;
  static constexpr int kEchoCall = 1;

  bool Call(int call_id, const Variant* params, Variant* result) override;
  bool P2PCall(int call_id, uint64_t token, const Variant* params, Variant* result) override;
  using PriorityModel::FireEvent;
  using PriorityModel::FirePriorityEvent;
};

// A module with the sample models, an API channel and the extensions that the world creates.
class SampleRuntime : public framework::module::ModuleRuntimeBaseImpl {
 public:
  explicit SampleRuntime(std::string name);

  const char* GetModuleName() override { return name_.c_str(); }
  framework::IResourceProvider* GetAssetProvider() override { return assets_.get(); }

  // The language that its resources were last switched to.
  std::string language;

 private:
  framework::IModelProvider* BuildModelProvider() override;
  framework::IServiceProvider* BuildServiceProvider() override;
  framework::IViewModelProvider* BuildViewModelProvider() override { return nullptr; }
  framework::IExtensionProvider* BuildExtensionProvider() override;
  framework::module::IApiChannel* BuildApiChannel() override;

  const std::string name_;
  const std::unique_ptr<framework::IResourceProvider> assets_;
};

// What the sample modules have done, and what a test wants them to do.
struct SampleWorld {
  using Hook = std::function<void(const std::string& module)>;

  static SampleWorld& Get();

  // The bodies of the libraries' entry points.
  void Activate(const std::string& module);
  void Deactivate(const std::string& module);
  // Registers a builder of a SampleRuntime.
  void Register(const std::string& module);

  // The paths of the libraries whose constructors ran.
  std::vector<std::string> constructed;
  std::vector<std::string> activated;
  std::vector<std::string> deactivated;
  std::vector<std::unique_ptr<SampleRuntime>> runtimes;

  Hook before_registering;
  Hook after_registering;
  Hook while_building;
  std::function<std::shared_ptr<framework::IExtensionInterface>(
      const framework::ExtensionBuilderParam&)>
      create_extension;
};

// The path of the library that holds `address`.
std::string LibraryPathOf(const void* address);

// A library defines one of these to have its loading noticed.
struct LoadWitness {
  LoadWitness() { SampleWorld::Get().constructed.push_back(LibraryPathOf(this)); }
};

}  // namespace kelmar::test
