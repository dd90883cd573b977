#pragma once

#include <cstdint>
#include <string>

namespace framework {

// Strings and colours by id, theme colours by name. What is unknown is logged and gives "" or 0.
// A text lasts until the language, or the theme's tables, next change.
class IResourceProvider {
 public:
  virtual ~IResourceProvider() = default;

  virtual const std::string& GetString(int32_t id) const = 0;
  virtual int32_t GetColor(int32_t id) const = 0;
  virtual uint32_t GetThemeColor(const std::string& name) const = 0;
  virtual const std::string& GetThemeColorStr(const std::string& name) const = 0;
  // False when nothing could be loaded for the language.
  virtual bool ChangeLanguage(const char* language) = 0;
};

// Passes strings through the resource interceptors and takes theme colours from the
// `ResourceThemeColorManager`; a subclass supplies the values.
class ResourceProviderBase : public IResourceProvider {
 public:
  const std::string& GetString(int32_t id) const override;
  int32_t GetColor(int32_t id) const override;
  uint32_t GetThemeColor(const std::string& name) const override;
  const std::string& GetThemeColorStr(const std::string& name) const override;

 private:
  virtual int32_t GetImpColor(int32_t id) const = 0;
  virtual const std::string& GetImpString(int32_t id) const = 0;
};

// A string of the "app" module's resource provider; empty when there is none.
const std::string& GetLocationString(int32_t id);

}  // namespace framework
