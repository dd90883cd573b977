#pragma once

#include <memory>
#include <string>

namespace framework {

class IExtensionInterface;

// Which extension is wanted, and for which point.
struct ExtensionBuilderParam {
  std::string contributes_id;
  std::string extension_id;
};

// Builds the extensions of one module.
class IExtensionProvider {
 public:
  virtual ~IExtensionProvider() = default;
  // Null when nothing was built.
  virtual std::shared_ptr<IExtensionInterface> BuildExtension(
      const ExtensionBuilderParam& param) = 0;
};

namespace extension {

// The provider that modules derive from.
class ExtensionProviderBase : public IExtensionProvider {
 public:
  std::shared_ptr<IExtensionInterface> BuildExtension(const ExtensionBuilderParam& param) override {
    return CreateExtension(param);
  }

 protected:
  // A new extension, or null for an id that the module does not know.
  virtual std::shared_ptr<IExtensionInterface> CreateExtension(
      const ExtensionBuilderParam& param) = 0;
};

}  // namespace extension
}  // namespace framework
