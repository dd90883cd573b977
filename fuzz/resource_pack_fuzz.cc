// A module's string and colour pack, "module.res".
#include "framework/mvvm/resource/resource_provider_impl.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kelmar::fuzz::WriteScratchFile("module.res", kelmar::fuzz::AsText(data, size));
  framework::ResourceProviderImpl provider(kelmar::fuzz::ScratchDir(), "de", "", true);
  // The seed pack defines strings 1 and 2 and colour 3, so these ids also ask for absent entries
  // and for ones of the other kind.
  for (int32_t id = 0; id < 4; ++id) {
    provider.GetString(id);
    provider.GetColor(id);
  }
  provider.ChangeLanguage("en");
  return 0;
}
