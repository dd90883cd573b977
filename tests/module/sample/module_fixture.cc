/*
 * Lays out modules and packages on disk, drives the module service over them, and runs helper
 * programs that make keys, sign libraries or crash. A test first writes its modules and fills in
 * the settings, then calls Init or Start, because Init hands over the settings as they are at that
 * moment. The service, the manifest provider and SampleWorld are shared by the whole process, so
 * the destructor has to undo what a test did to them. The sample libraries report back through
 * SampleWorld, the intruder through a file.
 */
#include "module/sample/module_fixture.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/file.h"
#include "base/file_signature.h"
#include "base/json.h"
#include "framework/utility/scope_singletons.h"

namespace kelmar::test {
namespace {

using framework::module::ModuleManifest;
using util::file::GetParentDir;
using util::file::ReadFileContent;

// Returns the wait status, which is 0 after a success.
int RunProgram(std::vector<std::string> command) {
  // The pointers lead into the strings of `command`, which therefore has to stay alive and
  // unchanged until the spawn. The array must end with a null pointer.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  // Stays -1 if the program could not be spawned, so that is not taken for success. The low seven
  // bits of -1 are 127, not SIGKILL, so CrashWhileLoading returns false for it too.
  int status = -1;
  if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0)
    waitpid(child, &status, 0);
  return status;
}

}  // namespace

ModuleTest::ModuleTest() {
  service.SetModuleLoadFailedDelegate([this](const std::string& name) { failed.push_back(name); });
  // Has to be set before a library loads, since the intruder's constructor reads it during
  // loading.
  setenv("KELMAR_INTRUDER_MARK", IntruderMark().c_str(), /*overwrite=*/1);
}

ModuleTest::~ModuleTest() {
  // The hooks may refer to locals of a test body that has already ended, so they go before
  // anything below can call them.
  world.before_registering = world.after_registering = world.while_building = nullptr;
  service.UnloadAllModules();
  service.UnregisterModule(framework::module::kAppModuleName);
  service.SetServiceOption({});
  // Frees the runtimes. The service was given plain pointers to them, so it has to unload its
  // modules first.
  world = {};
  framework::DestroyScopeSingleton();
  util::crypto::ClearTrustedKeys();
  umask(umask_before_);
}

std::string ModuleTest::WriteManifest(const std::string& dir, const std::string& name,
                                      const std::string& fields) {
  base::json::JsonValue json;
  EXPECT_EQ(json.ParseFromJson("{" + fields + "}"), base::json::JsonValue::kOk) << fields;
  // Only keys that `fields` left out get a default. With the name "a" and a version of "2.0" in
  // `fields`, the manifest has name "a", path "a" and version "2.0".
  for (const auto& [key, value] : VariantMap{{"name", name}, {"path", name}, {"version", "1.0"}}) {
    if (!json.Contain(key)) json.SetJsonObject(key, value);
  }
  return files.Write(dir + "/manifest.json", json.ToStyledString());
}

std::string ModuleTest::WriteLibrary(const std::string& path, Library library) {
  // Indexed by Library, so the order here must match the enumerators.
  constexpr const char* kSamples[] = {SAMPLE_MODULE, SAMPLE_GROUP, SAMPLE_WITHOUT_EXPORTS,
                                      SAMPLE_INTRUDER};
  return files.Write(path, ReadFileContent(kSamples[static_cast<int>(library)]).value());
}

std::string ModuleTest::AddModule(const std::string& name, const std::string& fields) {
  WriteManifest("modules/" + name, name, fields);
  // The file has to bear the module's name, because the sample module takes its name from the
  // stem: "a/a.so" activates as "a".
  return WriteLibrary("modules/" + name + "/" + name + ".so");
}

std::string ModuleTest::AddBuiltInModule(const std::string& name, const std::string& version) {
  // The name and version are captured by copy, since the callback may run after this method has
  // returned. No manifest.json is written for such a module.
  manifests.SetCompiledManifest(name, [=](ModuleManifest& manifest) {
    manifest.name = manifest.module_path = name;
    manifest.version = version;
  });
  return WriteLibrary("built_in/" + name + "/" + name + ".so");
}

std::string ModuleTest::WritePackage(const std::string& dir, const std::string& name,
                                     const std::string& fields) {
  // The relative path here must match the "module" directory that the next two lines fill.
  files.Write(dir + "/config.json", R"({"module_relative_path": "module", "module_option": 7})");
  WriteManifest(dir + "/module", name, fields);
  WriteLibrary(dir + "/module/" + name + ".so");
  return files.PathOf(dir);
}

void ModuleTest::Init() {
  service.Init(files.PathOf("built_in").c_str(), files.PathOf("modules").c_str(), packages,
               allowed_signers, check_signature, "en", options);
}

void ModuleTest::Start() {
  Init();
  service.LoadModules();
}

SampleRuntime* ModuleTest::Runtime(const char* name) {
  // The cast is unchecked, so the runtime must be one that SampleWorld::Register built. Null stays
  // null.
  return static_cast<SampleRuntime*>(service.GetModuleRuntime(name));
}

std::string ModuleTest::RegisteredVersion(const std::string& name) {
  ModuleManifest manifest;
  return manifests.GetModuleManifest(name, manifest) ? manifest.version : "none";
}

std::vector<std::string> ModuleTest::Reported(const std::string& event,
                                              const std::string& property) const {
  std::vector<std::string> values;
  for (auto& properties : analytics.Events(event)) values.push_back(properties[property]);
  return values;
}

std::string ModuleTest::MakeKey(const std::string& name, const std::string& algorithm) {
  const std::string key = files.PathOf(name + ".pem");
  EXPECT_EQ(RunProgram({OPENSSL, "genpkey", "-algorithm", algorithm, "-out", key}), 0);
  return key;
}

std::string ModuleTest::PublicKeyOf(const std::string& private_key) {
  const std::string key = files.PathOf("public.pem");
  EXPECT_EQ(RunProgram({OPENSSL, "pkey", "-in", private_key, "-pubout", "-out", key}), 0);
  // Returns the text rather than the path, because the next call overwrites the same file.
  return ReadFileContent(key).value();
}

// The signature covers the library's bytes as they are now and lands beside it, so "a.so" gets
// "a.so.sig". A library that is rewritten later has to be signed again.
void ModuleTest::Sign(const std::string& library, const std::string& private_key) {
  EXPECT_EQ(RunProgram({OPENSSL, "pkeyutl", "-sign", "-rawin", "-inkey", private_key, "-in",
                        library, "-out", library + ".sig"}),
            0);
}

std::string ModuleTest::Refusal(const std::string& name, const std::string& version,
                                const std::string& library, const std::string& reason) {
  return ", module_library_path: " + library + ", module: " + name + " " + version +
         ", reason: " + reason;
}

bool ModuleTest::IntruderRan() const { return util::file::IsFileExist(IntruderMark()); }

std::string ModuleTest::SignedByBuildRoot() { return GetParentDir(GetParentDir(SAMPLE_MODULE)); }

std::string ModuleTest::BuildKey() { return BUILD_KEY; }

bool ModuleTest::CrashWhileLoading(const std::string& data_dir, const std::string& package) {
  // The child kills itself from the before_registering hook. SIGKILL cannot be caught, so no
  // clean-up runs there and the data directory stays as it was at that moment. A normal exit or
  // another signal gives false.
  const int status = RunProgram({CRASHING_HOST, data_dir, package});
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace kelmar::test
