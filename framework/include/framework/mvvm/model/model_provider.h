#pragma once

#include <map>
#include <memory>
#include <set>

namespace framework {

class Model;
namespace module {
class IModuleRuntime;
}

// Hands out a module's models by type.
class IModelProvider {
 public:
  virtual ~IModelProvider() = default;

  virtual void Init() {}
  virtual void UnInit() {}
  // The model stays the provider's. Null for a type that the module does not know.
  virtual Model* ModelOf(int type) = 0;
};

// The provider that modules derive from. It creates each model on first request, lets the
// model-create interceptors have their say, and keeps it.
class ModelProviderBaseImpl : public IModelProvider {
 public:
  explicit ModelProviderBaseImpl(module::IModuleRuntime* runtime = nullptr);
  ~ModelProviderBaseImpl() override;

  void Init() override;
  // Uninitialises the models but keeps them; after `Init`, a request initialises one again.
  void UnInit() override;
  // The shared `EmptyModel` while the provider is not initialised. Null for a request made by the
  // creation of that very type.
  Model* ModelOf(int type) override;

  module::IModuleRuntime* GetModuleRuntime() const { return runtime_; }

 protected:
  // A new model that the provider will own, or null for an unknown type.
  virtual Model* CreateModel(int type) = 0;

 private:
  struct Entry {
    std::shared_ptr<Model> model;
    bool initialized = false;
  };
  class Request;

  Model* Build(const Request& request);

  module::IModuleRuntime* runtime_;
  std::map<int, Entry> models_;
  std::set<int> creating_;
  bool initialized_ = false;
};

}  // namespace framework
