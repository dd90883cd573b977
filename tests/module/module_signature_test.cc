/*
 * Checks which library files may run when signatures are required, judged by content, signer,
 * size, file modes and location. The fixture turns checking on and registers a generated maker
 * key; tests then write manifests and libraries, sign some of them and start the service. Outcomes
 * are read from the list of failed modules, the log, the analytics events and the sample world,
 * which records each library that ran. Some tests go below the service and use the shared library
 * layer directly, to change a file between its check and its load. Files, keys and options have to
 * be ready before the Start that is meant to see them.
 */
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>

#include "base/file.h"
#include "base/file_signature.h"
#include "base/shared_library.h"
#include "module/sample/module_fixture.h"

namespace kelmar::test {
namespace {

using namespace framework::module;
using namespace testing;
using namespace util::crypto;

// Tells whether a file has been read since it was first watched.
class ReadWatch {
 public:
  // Non-blocking, so that WasRead returns at once when no event is queued. Only reads after
  // construction count, which leaves out any access made while the test prepares the file.
  explicit ReadWatch(const std::string& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(inotify_add_watch(fd_, path.c_str(), IN_ACCESS), 0) << path;
  }
  ~ReadWatch() { close(fd_); }
  // The destructor closes the descriptor, so a copy would close it a second time.
  ReadWatch(const ReadWatch&) = delete;
  ReadWatch& operator=(const ReadWatch&) = delete;

  bool WasRead() const {
    // The kernel fills the buffer with inotify_event records, hence the alignment. With nothing
    // queued, read returns -1 and the answer is false. Reading also takes the events off the
    // queue, so ask once.
    alignas(inotify_event) char events[4096];
    return read(fd_, events, sizeof events) > 0;
  }

 private:
  const int fd_;
};

// Writes over the file itself, as anyone allowed to write it could: the same file, of the same
// size, with `content` at its start.
void WriteInPlace(const std::string& path, std::string content) {
  // Shorter content is padded with zeros: 3 bytes over a file of 10 become 10, so none of the old
  // bytes remain.
  content.resize(std::max<size_t>(content.size(), std::filesystem::file_size(path)), '\0');
  // Opened without truncating or creating, so the inode stays the same and anyone who has it open
  // or mapped is looking at the file being changed.
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0) << path;
  EXPECT_EQ(pwrite(fd, content.data(), content.size(), 0), std::ssize(content));
  close(fd);
}

// Whether anyone can write to the file that a library was loaded from, through its own name.
bool IsWritableThroughItsName(base::SharedLibrary library) {
  link_map* map = nullptr;
  // The loader's own record of the library gives the name it was loaded under, which need not be
  // the path the test wrote.
  if (dlinfo(library, RTLD_DI_LINKMAP, &map) != 0 || !map) return false;
  const int fd = open(map->l_name, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // Opening is not proof enough, since a sealed memory file can open for writing and still refuse
  // the write. This alters the first byte when it succeeds, so compare contents before calling it.
  const bool written = pwrite(fd, "\x7f", 1, 0) == 1;
  close(fd);
  return written;
}

// The first bytes of a loaded library as they are mapped into memory, where its header is.
std::string_view MappedStart(base::SharedLibrary library, size_t size) {
  link_map* map = nullptr;
  if (dlinfo(library, RTLD_DI_LINKMAP, &map) != 0 || !map) return {};
  // l_addr is the difference between linked and mapped addresses. It points at the header when the
  // first segment is linked at address zero, as is usual for shared libraries. The view is valid
  // only while the library stays loaded.
  return {reinterpret_cast<const char*>(map->l_addr), size};
}

class ModuleSignatureTest : public ModuleTest {
 protected:
  // maker_key is a member initialized before this body runs, so its public half can be registered
  // here.
  ModuleSignatureTest() {
    check_signature = true;
    EXPECT_TRUE(TrustMakerKey(PublicKeyOf(maker_key)));
  }

  static void ChangeLastByte(const std::string& path) {
    std::string content = util::file::ReadFileContent(path).value();
    // Flipping one bit always gives a different byte, 0x00 becoming 0x01, and keeps the size. The
    // file must not be empty, because back() needs a last character.
    content.back() ^= 1;
    ASSERT_TRUE(util::file::WriteFileContent(path, content));
  }

  const std::string maker_key = MakeKey("maker");
};

TEST_F(ModuleSignatureTest, ALibraryChangedAfterSigningNeverRuns) {
  const std::string intact = AddModule("intact", R"("auto_load": 1)");
  const std::string changed = AddModule("changed", R"("auto_load": 1)");
  Sign(intact, maker_key);
  Sign(changed, maker_key);
  ChangeLastByte(changed);
  Start();

  EXPECT_THAT(failed, ElementsAre("changed"));
  EXPECT_EQ(log.Count(Refusal("changed", "1.0", changed, "bad signature")), 1);
  // Matches an event by library path and reported result; here "3" goes with the library that
  // passes and "4" with the one that is refused.
  const auto outcome = [](const std::string& path, const std::string& value) {
    return AllOf(Contains(Pair("file_path", path)), Contains(Pair("win_private_sign", value)));
  };
  // The intact library is checked at start and again as it loads.
  EXPECT_THAT(
      analytics.Events("private_sign"),
      UnorderedElementsAre(outcome(intact, "3"), outcome(changed, "4"), outcome(intact, "3")));

  // A direct request after the refusal must not get the library to run either.
  service.LoadAndActivateModule("changed");
  EXPECT_THAT(world.constructed, ElementsAre(intact));
}

TEST_F(ModuleSignatureTest, ALibraryReplacedAfterStartIsRefusedAtItsFirstLoad) {
  // Has no auto_load, so the library is checked at start but not yet loaded, which leaves room to
  // swap the file in between.
  const std::string library = AddModule("mail");
  Sign(library, maker_key);
  Start();
  // Replaced as an update would do it, by a new file under the old name.
  std::filesystem::rename(WriteLibrary("intruder.so", Library::kIntruder), library);

  EXPECT_EQ(Runtime("mail"), nullptr);
  EXPECT_FALSE(IntruderRan());
  EXPECT_THAT(failed, Contains("mail"));
  // The reason differs from "bad signature" because this library passed its check at start.
  EXPECT_EQ(log.Count(Refusal("mail", "1.0", library, "changed after signing")), 1);
}

TEST_F(ModuleSignatureTest, WhatLoadsIsTheFileThatWasChecked) {
  const std::string library = AddModule("mail");
  Sign(library, maker_key);
  base::SharedLibraryError error;
  // Works below the service: one object opens the file, hands out the content to verify and later
  // loads it.
  const auto file = base::SharedLibraryFile::Open(library, error);
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(file->Content(error));
  EXPECT_EQ(VerifyContent(library, *file->Content(error)), kSignatureVerified);

  // From here the path leads to the intruder, while the object still holds the file it opened.
  // Loading by path again would run the wrong library.
  std::filesystem::rename(WriteLibrary("intruder.so", Library::kIntruder), library);
  const base::SharedLibrary loaded = file->Load(error);
  ASSERT_NE(loaded, nullptr) << error.message;
  EXPECT_FALSE(IntruderRan());
  EXPECT_THAT(world.constructed, SizeIs(1));
  // The sample library has this symbol and the intruder does not, so finding it tells which of the
  // two was loaded.
  EXPECT_NE(base::FindOwnSymbol(loaded, "Deactivate"), nullptr);
}

TEST_F(ModuleSignatureTest, AWriteToTheFileInPlaceNeverReachesTheLibraryThatWasChecked) {
  constexpr size_t kHeaderBytes = 512;
  const std::string intruder =
      util::file::ReadFileContent(WriteLibrary("intruder.so", Library::kIntruder)).value();
  // The write comes once before the load and once after it, because a mapping backed by the file
  // could still change while the library is in use.
  for (const bool after_load : {false, true}) {
    SCOPED_TRACE(after_load ? "written after the load" : "written between check and load");
    // Each round has a path of its own, so the overwritten file of the first round plays no part
    // in the second.
    const std::string library = WriteLibrary(after_load ? "after/mail.so" : "before/mail.so");
    Sign(library, maker_key);
    // A copy of the signed bytes to hold the mapped ones against, since the file on disk is about
    // to change.
    const std::string checked = util::file::ReadFileContent(library).value();
    base::SharedLibraryError error;
    const auto file = base::SharedLibraryFile::Open(library, error);
    ASSERT_NE(file, nullptr) << error.message;
    const auto content = file->Content(error);
    ASSERT_TRUE(content) << error.message;
    ASSERT_EQ(VerifyContent(library, *content), kSignatureVerified);

    // Unlike a rename, this changes the very inode that was opened, so holding the file open is
    // not enough to keep the checked bytes.
    if (!after_load) WriteInPlace(library, intruder);
    const base::SharedLibrary loaded = file->Load(error);
    ASSERT_NE(loaded, nullptr) << error.message;
    if (after_load) WriteInPlace(library, intruder);

    EXPECT_FALSE(IntruderRan());
    // Compared inside EXPECT_TRUE so that a failure prints the message below and not 512 bytes of
    // binary data.
    EXPECT_TRUE(MappedStart(loaded, kHeaderBytes) == checked.substr(0, kHeaderBytes))
        << "what runs is not what was checked";
    EXPECT_NE(base::FindOwnSymbol(loaded, "Deactivate"), nullptr);
    // Comes after the comparison, as the probe itself writes to the start of the file if it can.
    EXPECT_FALSE(IsWritableThroughItsName(loaded));
    base::CloseSharedLibrary(loaded);
    // The mark left by an intruder would make IntruderRan true in the next round as well.
    std::filesystem::remove(IntruderMark());
  }
}

TEST_F(ModuleSignatureTest, ALibraryThatCannotPassIsRefusedUnread) {
  const std::string huge = AddModule("huge");
  // One byte over the limit is enough to be refused. Growing the file this way normally leaves a
  // hole, so little is written to disk.
  std::filesystem::resize_file(huge, base::kMaxSharedLibrarySize + 1);
  // There is a signature file, and it is 64 bytes long like an Ed25519 signature, so the size of
  // the library is left as the reason for the refusal.
  files.Write("modules/huge/huge.so.sig", std::string(64, 's'));
  const std::string unsigned_library = AddModule("unsigned");
  const std::string malformed = AddModule("malformed");
  files.Write("modules/malformed/malformed.so.sig", "short");
  const std::string intact = AddModule("intact");
  Sign(intact, maker_key);
  const struct {
    std::string name;
    std::string library;
    std::string reason;
  } cases[] = {
      {"huge", huge, "too large to check"},
      {"unsigned", unsigned_library, "no signature file"},
      {"malformed", malformed, "bad signature"},
  };
  // Created after the files are written and signed, so only reads by the service count. Held by
  // pointer because a ReadWatch can be neither copied nor moved.
  std::vector<std::unique_ptr<ReadWatch>> watches;
  for (const auto& refused : cases) watches.push_back(std::make_unique<ReadWatch>(refused.library));
  const ReadWatch intact_watch(intact);
  Start();
  for (const auto& refused : cases) service.LoadAndActivateModule(refused.name);

  EXPECT_THAT(world.activated, IsEmpty());
  // The control for the checks below: it shows that a read does reach a watch, without which "not
  // read" would prove nothing.
  EXPECT_TRUE(intact_watch.WasRead());
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_FALSE(watches[i]->WasRead());
    // Once at start and once as it is asked for.
    EXPECT_EQ(log.Count(Refusal(cases[i].name, "1.0", cases[i].library, cases[i].reason)), 2);
  }
}

TEST_F(ModuleSignatureTest, ALibraryOrFolderThatOthersMayWriteIsRefused) {
  using std::filesystem::perms;
  const auto add = [&](const std::string& name, perms library_mode, perms folder_mode,
                       const std::string& nested = "") {
    const std::string folder = "modules/" + name;
    // For the name "deep" nested in "build" the path is "build/deep", and the library is
    // modules/deep/build/deep.so.
    const std::string path = nested.empty() ? name : nested + "/" + name;
    WriteManifest(folder, name, R"("auto_load": 1, "path": ")" + path + "\"");
    const std::string library = WriteLibrary(folder + "/" + path + ".so");
    Sign(library, maker_key);
    // The modes are set explicitly and last, since those of newly created files depend on the
    // umask of whoever runs the test.
    std::filesystem::permissions(library, library_mode);
    std::filesystem::permissions(files.PathOf(folder), folder_mode);
    return library;
  };
  constexpr perms kOwnerOnly = perms::owner_all | perms::group_read | perms::group_exec |
                               perms::others_read | perms::others_exec;
  constexpr perms kFile =
      perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
  // The control case. The cases below add write permission for group or others to the library or
  // to the folder, and are signed just the same.
  const std::string fine = add("fine", kFile, kOwnerOnly);
  const struct {
    std::string name;
    std::string library;
  } cases[] = {
      {"shared", add("shared", kFile | perms::others_write, kOwnerOnly)},
      {"team", add("team", kFile | perms::group_write, kOwnerOnly)},
      {"open", add("open", kFile, perms::all)},
      // The module's folder counts, and not only the one that holds the library.
      {"deep", add("deep", kFile, kOwnerOnly | perms::group_write, "build")},
  };
  Start();
  for (const auto& refused : cases) service.LoadAndActivateModule(refused.name);

  EXPECT_THAT(world.activated, ElementsAre("fine"));
  EXPECT_THAT(world.constructed, ElementsAre(fine));
  // Looks for the message without counting it, as each module is tried at start and asked for
  // again above.
  for (const auto& [name, library] : cases) {
    EXPECT_TRUE(log.Contains(Refusal(name, "1.0", library, "writable by other users"))) << name;
  }
}

TEST_F(ModuleSignatureTest, ALibraryStillLoadedKeepsItsFileFromTheNextOne) {
  const std::string sample = WriteLibrary("sample.so");
  base::SharedLibraryError error;
  const base::SharedLibrary first = base::OpenSharedLibrary(sample, error);
  // Opening the same path again gives the same handle and one more reference, so the single close
  // below leaves the library loaded.
  ASSERT_EQ(base::OpenSharedLibrary(sample, error), first);
  base::CloseSharedLibrary(first);

  // Loaded under a name of its own, the next library is itself and not the one still loaded.
  const base::SharedLibrary next =
      base::OpenSharedLibrary(WriteLibrary("next.so", Library::kIntruder), error);
  ASSERT_NE(next, nullptr) << error.message;
  EXPECT_NE(next, first);
  // The intruder is meant to run here: opening a library directly involves no signature check, and
  // its mark proves that the new file was the one loaded.
  EXPECT_TRUE(IntruderRan());
  EXPECT_EQ(base::FindOwnSymbol(next, "Deactivate"), nullptr);
}

TEST_F(ModuleSignatureTest, AThirdPartyPassesOnlyWithItsOwnKeyAndTheHostsLeave) {
  const std::string partner_key = MakeKey("partner");
  const std::string rival_key = MakeKey("rival");
  TrustSignerKey("Partner", PublicKeyOf(partner_key));
  TrustSignerKey("Rival", PublicKeyOf(rival_key));
  // Signer names are compared with regard to case: "rival" does not cover the key registered as
  // "Rival".
  allowed_signers = {"Partner", "rival", ""};
  // At start only the maker's signature lets a module in.
  Sign(AddModule("early"), partner_key);
  Start();
  // Emptied while being read, so that the later check sees only the failures of the packages.
  EXPECT_THAT(std::exchange(failed, {}), ElementsAre("early"));
  EXPECT_EQ(log.Count(Refusal("early", "1.0", files.PathOf("modules/early/early.so"),
                              "signer not allowed")),
            1);

  for (const std::string name : {"partner", "rival", "stranger", "unsigned"})
    WritePackage(name, name);
  Sign(files.PathOf("partner/module/partner.so"), partner_key);
  Sign(files.PathOf("rival/module/rival.so"), rival_key);
  // This key is not registered under any name, so the result is "bad signature". The rival's key
  // is known but its signer is not on the list, which gives "signer not allowed".
  Sign(files.PathOf("stranger/module/stranger.so"), MakeKey("stranger"));
  for (const std::string name : {"partner", "rival", "stranger", "unsigned"}) {
    service.ParseExternalModule(files.PathOf(name).c_str());
    // Asking for the runtime is what would make an accepted package load its library.
    Runtime(name.c_str());
  }

  EXPECT_THAT(world.constructed, ElementsAre(EndsWith("partner.so")));
  EXPECT_THAT(failed, ElementsAre("rival", "stranger", "unsigned"));
  EXPECT_TRUE(log.Contains(
      Refusal("rival", "1.0", files.PathOf("rival/module/rival.so"), "signer not allowed")));
  EXPECT_TRUE(log.Contains(
      Refusal("stranger", "1.0", files.PathOf("stranger/module/stranger.so"), "bad signature")));
  EXPECT_TRUE(log.Contains(Refusal("unsigned", "1.0", files.PathOf("unsigned/module/unsigned.so"),
                                   "no signature file")));
}

TEST_F(ModuleSignatureTest, ALibraryMustLieInTheFolderOfItsManifest) {
  // Signed by the maker, so the modules below that point at this library can be refused only for
  // where it lies.
  Sign(AddModule("victim"), maker_key);
  AddModule("climber", R"("path": "../victim/victim", "auto_load": 1)");
  AddModule("linked", R"("auto_load": 1)");
  // The link needs this name, and create_symlink fails when a file already has it.
  std::filesystem::remove(files.PathOf("modules/linked/linked.so"));
  // A relative target is resolved from the folder that holds the link, so this leads from
  // modules/linked to modules/victim.
  std::filesystem::create_symlink("../victim/victim.so", files.PathOf("modules/linked/linked.so"));
  // A link that stays inside the folder is no escape.
  Sign(WriteLibrary("modules/nested/build/nested.so"), maker_key);
  AddModule("nested", R"("path": "build/nested", "auto_load": 1)");
  // An ordinary library at start, replaced by a link before its first load, so the location has to
  // be checked again at that point.
  const std::string late = AddModule("late");
  Sign(late, maker_key);
  Start();
  std::filesystem::remove(late);
  std::filesystem::create_symlink(files.PathOf("modules/victim/victim.so"), late);

  for (const char* name : {"climber", "linked", "late"}) EXPECT_EQ(Runtime(name), nullptr) << name;
  EXPECT_NE(Runtime("nested"), nullptr);
  EXPECT_THAT(world.activated, ElementsAre("nested"));
  const std::string outside = "path outside its folder";
  // The logged path is the one built from the manifest, with its ".." still in it, and not the
  // resolved one.
  EXPECT_EQ(log.Count(Refusal("climber", "1.0", files.PathOf("modules/climber/../victim/victim.so"),
                              outside)),
            1);
  EXPECT_EQ(log.Count(Refusal("linked", "1.0", files.PathOf("modules/linked/linked.so"), outside)),
            1);
  EXPECT_EQ(log.Count(Refusal("late", "1.0", late, "path outside its folder")), 1);
}

TEST_F(ModuleSignatureTest, APackageMayNotReachOutOfItsFolder) {
  WriteManifest("outside", "climber");
  // Carries the maker's signature, so the refusal can only come from the folder that the package
  // names.
  Sign(WriteLibrary("outside/climber.so"), maker_key);
  files.Write("climber/config.json", R"({"module_relative_path": "../outside"})");
  packages = {files.PathOf("climber")};
  Start();
  // This is the answer for a module that is not registered.
  EXPECT_EQ(RegisteredVersion("climber"), "none");
  EXPECT_EQ(
      log.Count("refused package " + packages[0] + ": module_relative_path outside its folder"), 1);
}

TEST_F(ModuleSignatureTest, AGroupPackageMayNotReachOutOfItsFolder) {
  options = {.enable_group_pkg = true, .force_disable_group = false};
  WriteManifest("elsewhere/a", "a", R"("group": "tools")");
  files.Write("elsewhere/a/config.json", R"({"module_relative_path": "/"})");
  // The group library is signed and lies in the package, which leaves the linked module folder as
  // the only ground for refusal.
  Sign(WriteLibrary("package/tools_group.so", Library::kGroup), maker_key);
  // By its name the folder is inside the package; only resolving the link shows that it is
  // elsewhere.
  std::filesystem::create_symlink(files.PathOf("elsewhere/a"), files.PathOf("package/a"));
  packages = {files.PathOf("package")};
  Start();
  EXPECT_EQ(RegisteredVersion("a"), "none");
  EXPECT_TRUE(
      log.Contains("refused package " + packages[0] + ": a module folder outside its folder"));
}

TEST_F(ModuleSignatureTest, AnUnsignedPackageLeavesTheRunningModuleAsItWas) {
  Sign(AddModule("chat", R"("auto_load": 1, "schemes": [{"name": "kelmar://chat"}])"), maker_key);
  Sign(AddModule("mail", R"("schemes": [{"name": "kelmar://mail"}])"), maker_key);
  Start();
  SampleRuntime* const chat = Runtime("chat");
  ASSERT_NE(chat, nullptr);
  // Serves as a marker on the running object: a module that was built anew would not carry this
  // text.
  chat->language = "state of the running module";

  // The package claims a newer version of "chat" and also the scheme that belongs to "mail". None
  // of this may take effect before the library has passed its check.
  const auto claims = R"("version": "2.0", "path": "chat2", "auto_load": 1,
      "schemes": [{"name": "kelmar://chat"}, {"name": "kelmar://mail"}])";
  const std::string package = WritePackage("package", "chat", claims);
  // The library is written under the module's name, while the manifest asks for "chat2".
  std::filesystem::rename(files.PathOf("package/module/chat.so"),
                          files.PathOf("package/module/chat2.so"));
  service.ParseExternalModule(package.c_str());

  EXPECT_THAT(world.deactivated, IsEmpty());
  EXPECT_EQ(Runtime("chat"), chat);
  EXPECT_EQ(chat->language, "state of the running module");
  EXPECT_EQ(RegisteredVersion("chat"), "1.0");
  // The scheme still leads to its first owner, so the refused claims left nothing behind.
  EXPECT_EQ(service.GetModuleRuntimeByScheme("kelmar://mail"), Runtime("mail"));
  EXPECT_THAT(failed, ElementsAre("chat"));
  EXPECT_EQ(log.Count(Refusal("chat", "2.0", files.PathOf("package/module/chat2.so"),
                              "no signature file")),
            1);

  // Signed, the same package takes the module's place as it always did.
  Sign(files.PathOf("package/module/chat2.so"), maker_key);
  // The earlier refusal is not held against the package. Now the running module is deactivated and
  // version 2.0 takes its place.
  service.ParseExternalModule(package.c_str());
  EXPECT_THAT(world.deactivated, ElementsAre("chat"));
  EXPECT_EQ(RegisteredVersion("chat"), "2.0");
}

TEST_F(ModuleSignatureTest, AnUnsignedPackageAtStartLeavesTheModuleThatItWouldReplace) {
  Sign(AddModule("mail", R"("schemes": [{"name": "kelmar://mail"}])"), maker_key);
  packages = {WritePackage("package", "mail", R"("version": "2.0", "auto_load": 1)"),
              WritePackage("squatter", "squatter", R"("schemes": [{"name": "kelmar://mail"}])")};
  Start();
  EXPECT_EQ(RegisteredVersion("mail"), "1.0");
  EXPECT_EQ(RegisteredVersion("squatter"), "none");
  // This lookup is what activates the registered "mail", which has no auto_load of its own. The
  // refused package did ask for auto_load, to no effect.
  EXPECT_NE(service.GetModuleRuntimeByScheme("kelmar://mail"), nullptr);
  EXPECT_THAT(world.activated, ElementsAre("mail"));
  EXPECT_THAT(failed, ElementsAre("mail", "squatter"));
}

TEST_F(ModuleSignatureTest, AnUnsignedGroupPackageLeavesTheGroupAsItWas) {
  options = {.enable_group_pkg = true, .force_disable_group = false};
  WriteManifest("modules/tools/a", "a", R"("group": "tools", "schemes": [{"name": "kelmar://a"}])");
  const std::string library = WriteLibrary("modules/tools/tools_group.so", Library::kGroup);
  Sign(library, maker_key);
  // Writes a package with a newer "a" and a new module "b", both served by one unsigned group
  // library, and returns its full path.
  const auto write_package = [&](const std::string& package) {
    for (const std::string name : {"a", "b"}) {
      files.Write(package + "/" + name + "/config.json", R"({"module_relative_path": "/"})");
      WriteManifest(package + "/" + name, name, R"("version": "2.0", "group": "tools")");
    }
    WriteLibrary(package + "/tools_group.so", Library::kGroup);
    return files.PathOf(package);
  };
  packages = {write_package("at_start")};
  Start();
  service.ParseExternalModule(write_package("later").c_str());

  EXPECT_EQ(RegisteredVersion("a"), "1.0");
  EXPECT_EQ(RegisteredVersion("b"), "none");
  // Two packages with two modules each give four failures, although each library is reported just
  // once.
  EXPECT_THAT(failed, ElementsAre("a", "b", "a", "b"));
  // Once for each package, not for each of its modules.
  EXPECT_THAT(
      Reported("private_sign", "file_path"),
      ElementsAre(files.PathOf("at_start/tools_group.so"), files.PathOf("later/tools_group.so")));
  // Asked only after the reports were read, because loading the group's own library adds a report
  // for it.
  EXPECT_NE(service.GetModuleRuntimeByScheme("kelmar://a"), nullptr);
  EXPECT_THAT(world.constructed, ElementsAre(library));
}

TEST_F(ModuleSignatureTest, ARefusedModuleSaysWhyInOneShortLine) {
  // Deep nesting makes the printed manifest many times larger than the file.
  const std::string deep = std::string(300, '[') + std::string(300, ']');
  AddModule("first", R"("description": ")" + std::string(2000, 'x') + R"(", "deep": )" + deep);
  AddModule("second", R"("deep": )" + deep);
  Start();

  EXPECT_THAT(failed, ElementsAre("first", "second"));
  EXPECT_THAT(
      log.Errors(),
      ElementsAre(EndsWith(Refusal("first", "1.0", files.PathOf("modules/first/first.so"),
                                   "no signature file")),
                  EndsWith(Refusal("second", "1.0", files.PathOf("modules/second/second.so"),
                                   "no signature file"))));
  // The description alone is 2000 characters long, so a line that quoted the manifest could not
  // stay below this limit.
  for (const std::string& line : log.Errors()) EXPECT_LT(line.size(), 200u);
}

TEST_F(ModuleSignatureTest, AGroupLibraryIsCheckedOnceWhenItLoads) {
  options = {.enable_group_pkg = true, .force_disable_group = false};
  // These two name no group in their manifests, yet both are served by the group library in their
  // folder.
  WriteManifest("modules/miscx/a", "a");
  WriteManifest("modules/miscx/b", "b");
  Sign(WriteLibrary("modules/miscx/miscx_group.so", Library::kGroup), maker_key);
  WriteManifest("modules/games/c", "c", R"("group": "games")");
  WriteLibrary("modules/games/games_group.so", Library::kGroup);
  Start();
  for (const char* name : {"a", "b", "c"}) Runtime(name);

  EXPECT_THAT(world.activated, ElementsAre("a", "b"));
  // Three modules but two checks: "a" and "b" share one library that passes, and the unsigned
  // library of "c" is refused.
  EXPECT_THAT(Reported("private_sign", "win_private_sign"), ElementsAre("3", "4"));
}

TEST_F(ModuleSignatureTest, TheApplicationNeedsNoSignatureButAPackageOfItsNameDoes) {
  // This manifest comes from code and has no library file beside it that could be signed.
  manifests.SetCompiledManifest("app", [](ModuleManifest& manifest) {
    manifest.name = "app";
    manifest.version = "1.0";
  });
  Init();
  ASSERT_TRUE(service.RegisterAppManifest("", ""));
  world.Register("app");
  service.LoadModules();
  EXPECT_THAT(failed, IsEmpty());

  // Sharing the application's name does not exempt a package: its library is unsigned and gets
  // refused.
  packages = {WritePackage("package", "app", R"("version": "2.0")")};
  Start();
  EXPECT_THAT(failed, ElementsAre("app"));
}

TEST_F(ModuleSignatureTest, NothingVerifiesWithoutAPublicEd25519Key) {
  const std::string file = files.Write("file", "content");
  EXPECT_EQ(VerifyFile(file), kSignatureMissing);
  // An oversized signature file counts as malformed, just like one that is too short.
  files.Write("file.sig", std::string(1 << 20, 's'));
  EXPECT_EQ(VerifyFile(file), kSignatureMalformed);
  Sign(file, maker_key);
  EXPECT_EQ(VerifyFile(file), kSignatureVerified);
  // The content comes from the caller, while the signature is still the one stored beside the
  // file.
  EXPECT_EQ(VerifyContent(file, "other content"), kSignatureMismatch);

  // The file keeps its valid signature by the maker. If one of the three refused calls below
  // registered a key after all, the last check would not report kNoTrustedKey.
  ClearTrustedKeys();
  EXPECT_FALSE(TrustMakerKey("garbage"));
  // A well-formed public key, but of another algorithm.
  EXPECT_FALSE(TrustMakerKey(PublicKeyOf(MakeKey("other", "ed448"))));
  EXPECT_FALSE(TrustSignerKey("", PublicKeyOf(maker_key)));
  EXPECT_EQ(VerifyFile(file), kNoTrustedKey);
}

TEST_F(ModuleSignatureTest, AModuleThatTheBuildSignedLoadsAsItIs) {
  TrustMakerKey(PublicKeyOf(BuildKey()));
  // Called directly to point the service at the folder prepared by the build, so nothing in this
  // test writes or signs the module.
  service.Init("", SignedByBuildRoot().c_str(), {}, {}, true, "en");
  service.LoadModules();
  EXPECT_THAT(world.activated, ElementsAre("sample"));
}

}  // namespace
}  // namespace kelmar::test
