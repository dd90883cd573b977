// host <modules dir> <public key>: succeeds when the signed module "greeter" loads.
#include "base/file.h"
#include "base/file_signature.h"
#include "base/log.h"
#include "framework/module/module_service.h"

int main(int argc, char** argv) {
  base::log::SetLogPrintf(true);
  if (argc != 3) return 1;
  if (!util::crypto::TrustMakerKey(util::file::ReadFileContent(argv[2]).value_or(""))) return 1;

  framework::module::IModuleService* modules = framework::module::GetModuleService();
  modules->Init("", argv[1], {}, {}, /*check_signature=*/true, "en");
  modules->LoadModules();
  const bool loaded = modules->GetModuleRuntime("greeter") != nullptr;
  modules->UnloadAllModules();
  return loaded ? 0 : 1;
}
