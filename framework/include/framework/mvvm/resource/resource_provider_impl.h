#pragma once

#include <string>
#include <unordered_map>

#include "framework/mvvm/resource/resource_provider.h"

namespace KelMar::Resource {
struct KelMarRes;
}

namespace framework {

// The strings and colours of the pack "module.res" in one language. A pack that is missing,
// malformed or has another digest than expected leaves the provider empty.
class ResourceProviderImpl : public ResourceProviderBase {
 public:
  // Loads the pack in `resource_dir`, which lies among the application's resources unless
  // `from_disk`. An empty `expected_md5` is not checked.
  ResourceProviderImpl(const std::string& resource_dir, const std::string& language,
                       const std::string& expected_md5, bool from_disk);

  // Reads the pack again, unless `language` is the current one. Null is refused.
  bool ChangeLanguage(const char* language) override;

 private:
  int32_t GetImpColor(int32_t id) const override;
  const std::string& GetImpString(int32_t id) const override;

  bool Load();
  std::string ReadResourceFromFile() const;
  void ParseString(const KelMar::Resource::KelMarRes& pack);
  void ParseColor(const KelMar::Resource::KelMarRes& pack);
  void AddString(int32_t id, std::string text);
  void AddColor(int32_t id, int32_t color);

  bool from_disk_;
  std::string resource_dir_;
  std::string language_;
  std::string expected_md5_;
  std::unordered_map<int32_t, std::string> strings_;
  std::unordered_map<int32_t, int32_t> colors_;
};

}  // namespace framework
