#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "framework/module/manifest/module_manifest_provider.h"
#include "module/module_service_impl.h"
#include "module/sample/sample_world.h"
#include "support/analytics_capture.h"
#include "support/log_capture.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"

namespace kelmar::test {

// A host application whose modules are copies of the sample libraries in a temporary directory.
// `fields` are always further members of a manifest, as JSON text: R"("auto_load": 1)".
class ModuleTest : public testing::Test {
 protected:
  // kIntruder leaves a file at IntruderMark() as soon as it loads.
  enum class Library { kModule, kGroup, kWithoutExports, kIntruder };

  ModuleTest();
  ~ModuleTest() override;

  // Each of these returns the path of what it wrote. `dir` and `path` are relative to `files`.
  std::string WriteManifest(const std::string& dir, const std::string& name,
                            const std::string& fields = "");
  std::string WriteLibrary(const std::string& path, Library library = Library::kModule);

  // These two install a module with the application and return the path of its library.
  std::string AddModule(const std::string& name, const std::string& fields = "");
  std::string AddBuiltInModule(const std::string& name, const std::string& version = "1.0");
  // Writes one entry of an update package, with its module in "module", and returns its directory.
  std::string WritePackage(const std::string& dir, const std::string& name,
                           const std::string& fields = "");

  // Init with the settings below; Start goes on to LoadModules.
  void Init();
  void Start();

  // The module's runtime, built on demand, or null.
  SampleRuntime* Runtime(const char* name);
  std::string RegisteredVersion(const std::string& name);
  // One property of each analytics event of that name.
  std::vector<std::string> Reported(const std::string& event, const std::string& property) const;

  // Makes a private key and returns its path.
  std::string MakeKey(const std::string& name, const std::string& algorithm = "ed25519");
  std::string PublicKeyOf(const std::string& private_key);
  static void Sign(const std::string& library, const std::string& private_key);
  // The root of the module that the build signed, and the key that it used.
  static std::string SignedByBuildRoot();
  static std::string BuildKey();

  // How the line that says why a module was refused ends.
  static std::string Refusal(const std::string& name, const std::string& version,
                             const std::string& library, const std::string& reason);

  // Where the intruder leaves its mark.
  std::string IntruderMark() const { return files.PathOf("intruder-ran"); }
  bool IntruderRan() const;

  // Runs another process that dies in the Activate of the package's module. True if it did.
  static bool CrashWhileLoading(const std::string& data_dir, const std::string& package);

  TempDir files;
  ManualClock clock;
  LogCapture log;
  AnalyticsCapture analytics;
  SampleWorld& world = SampleWorld::Get();
  framework::module::ModuleServiceImpl& service =
      *framework::module::ModuleServiceImpl::GetInstance();
  framework::module::IModuleManifestProvider& manifests =
      *framework::module::GetModuleManifestProvider();
  // What the load-failed delegate was told.
  std::vector<std::string> failed;

  // Modules are refused where others may write them, so the files here are the owner's alone,
  // whatever the umask of the tests.
  const mode_t umask_before_ = umask(S_IWGRP | S_IWOTH);

  std::vector<std::string> packages;
  std::vector<std::string> allowed_signers;
  bool check_signature = false;
  framework::module::ModuleServiceOptions options;
};

}  // namespace kelmar::test
