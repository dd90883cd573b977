/*
 * Checks the file helpers, the reading of zip packs and the log, mostly on real files in a
 * temporary folder that each fixture test gets for itself. A path into a pack goes to the same
 * readers as a path on the disk, so the same expectations can be held against both. The pack tests
 * write pack.zip first and then read its entries, and some replace it in each round. The log tests
 * compare the text that reaches the log file with what a capture in the process receives.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "base/crypto.h"
#include "base/file.h"
#include "base/fs_util.h"
#include "base/log.h"
#include "base/mmap_file.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/zip_pack.h"

namespace kelmar::test {
namespace {

using namespace util::file;
using testing::ElementsAre;
using util::file_system::FSUtil;

class FilesTest : public testing::Test {
 protected:
  // GenerateFSDir gives the prefix that marks a path as leading into the pack, and the entry's
  // name is appended to it.
  std::string InPack(std::string_view entry) const {
    return MakeFilePath(FSUtil::GenerateFSDir(dir_.path(), "pack.zip"), entry);
  }

  const TempDir dir_;
};

TEST_F(FilesTest, JoiningPathsOnlyConcatenates) {
  EXPECT_EQ(MakeFilePath("/a/", "b"), "/a/b");
  // An absolute second part does not replace the first, as it would with the operator/ of
  // std::filesystem.
  EXPECT_EQ(MakeFilePath("/a", "/etc/passwd"), "/a/etc/passwd");
  EXPECT_EQ(MakeFilePath("", "b"), "b");
}

// The files are created out of order, so the sorting is EnumDir's own. Folder "a" is reported but
// not its inner file, and the stop after the third name leaves out "d".
TEST_F(FilesTest, EnumerationIsSortedAndCanStop) {
  for (const char* name : {"c", "a/inner", "d", "b"}) dir_.Write(name, "");
  std::vector<std::string> seen;
  EnumDir(dir_.path(), [&](const std::string& path, bool is_file, bool& stop) {
    seen.push_back(GetFileFullName(path) + (is_file ? "" : "/"));
    stop = seen.size() == 3;
  });
  EXPECT_THAT(seen, ElementsAre("a/", "b", "c"));
}

TEST_F(FilesTest, RemovingADirectoryFollowsNoLink) {
  const std::string kept = dir_.Write("kept/file", "x");
  dir_.Write("doomed/file", "x");
  std::filesystem::create_directory_symlink(dir_.PathOf("kept"), dir_.PathOf("doomed/link"));
  std::filesystem::create_directory_symlink(dir_.PathOf("kept"), dir_.PathOf("link"));

  EXPECT_TRUE(RemoveDir(dir_.PathOf("doomed")));
  RemoveDir(dir_.PathOf("link"));
  // With a slash at the end, the system takes the path for the folder behind the link. What the
  // call returns is left open; what counts is that the linked folder keeps its file.
  RemoveDir(dir_.PathOf("link/"));
  EXPECT_FALSE(IsFileExist(dir_.PathOf("doomed")));
  EXPECT_TRUE(IsFileExist(kept));
}

TEST_F(FilesTest, APathIsInsideAFolderWhereItResolves) {
  dir_.Write("module/lib.so", "");
  dir_.Write("module/build/lib.so", "");
  dir_.Write("other/lib.so", "");
  std::filesystem::create_directory_symlink(dir_.PathOf("other"), dir_.PathOf("module/out"));
  std::filesystem::create_directory_symlink("build", dir_.PathOf("module/in"));
  const std::string module = dir_.PathOf("module");
  // Comparing the text of the paths would not do: out/lib.so begins with the module's folder but
  // resolves into "other", and "module2" merely begins with the same letters. A file that does not
  // exist is still judged by where it would be.
  const std::pair<std::string, bool> cases[] = {
      {"lib.so", true},
      {"build/../lib.so", true},
      {"in/lib.so", true},
      {"missing.so", true},
      {"", true},
      {"../other/lib.so", false},
      {"out/lib.so", false},
      {"../module2/lib.so", false},
      {"in/../../other/lib.so", false},
  };
  for (const auto& [relative, inside] : cases)
    EXPECT_EQ(IsPathInside(module + "/" + relative, module), inside) << relative;
  // Paths that begin with ":/" name Qt resources, which are not on the disk, and they follow the
  // same rule: "ab" is not inside "a".
  EXPECT_TRUE(IsPathInside(":/modules/a/a.so", ":/modules/a"));
  EXPECT_FALSE(IsPathInside(":/modules/ab/a.so", ":/modules/a"));
}

TEST_F(FilesTest, PackedFilesReadLikeFilesOnTheDisk) {
  // The length is given because of the NUL inside, at which the string would otherwise end after 5
  // of its 14 bytes.
  const std::string content("bytes\0and more", 14);
  WriteZipPack(dir_.PathOf("pack.zip"), {{"images/a.png", content}});
  // The extracted copy is the disk file that the loop compares with the packed one.
  ASSERT_TRUE(FSUtil::ExtractFSFile(InPack("images/a.png"), dir_.PathOf("a.png")));

  for (const std::string& path : {InPack("images/a.png"), dir_.PathOf("a.png")}) {
    EXPECT_EQ(ReadAppResFileContent(path), content);
    EXPECT_EQ(GetAppResFileLength(path), 14);
    const auto mapping = base::mmap_file::Mmap(path);
    ASSERT_NE(mapping, nullptr);
    EXPECT_THAT(mapping->Bytes(), testing::ElementsAreArray(content));
  }
  EXPECT_EQ(FSUtil::GetFSFileMd5(InPack("images/a.png")), util::crypto::Md5(content));
  EXPECT_EQ(ReadAppResFileContent(InPack("missing")), std::nullopt);
}

TEST_F(FilesTest, ADamagedPackNeverGivesWrongBytes) {
  const std::string content =
      "The quick brown fox jumps over the lazy dog, the lazy dog, the lazy dog.";
  WriteZipPack(dir_.PathOf("pack.zip"), {{"a", content}});
  const std::string pack = ReadFileContent(dir_.PathOf("pack.zip")).value();

  for (size_t i = 0; i < pack.size(); ++i) {
    dir_.Write("pack.zip", pack.substr(0, i));
    // A zip file has its directory at the end, so each cut damages it and extraction has to fail,
    // without leaving a partial file behind.
    EXPECT_FALSE(FSUtil::ExtractFSFile(InPack("a"), dir_.PathOf("out"))) << "cut at " << i;
    EXPECT_FALSE(IsFileExist(dir_.PathOf("out")));

    std::string flipped = pack;
    // Inverting all bits makes sure that the byte really changes.
    flipped[i] = static_cast<char>(~flipped[i]);
    dir_.Write("pack.zip", flipped);
    // A refusal counts as the right content here, as does a flip in a byte that does not matter to
    // the reader. Only a successful read of other bytes fails.
    EXPECT_EQ(FSUtil::ReadFSFile(InPack("a")).value_or(content), content) << "flipped at " << i;
  }
}

TEST_F(FilesTest, APackedFileIsHeldToTheSizeThatItStatesAndToBounds) {
  constexpr int64_t kGiB = int64_t{1} << 30;
  struct Bomb {
    std::string name;
    int64_t size;
    std::optional<int64_t> stated_size;
    std::string refusal;
  };
  // Each bomb is meant for another bound. The first is too large outright, the second is half the
  // permitted size and so can only fail for its ratio, and the third states 1000 bytes but holds a
  // gibibyte.
  const Bomb bombs[] = {
      {"huge", kGiB, std::nullopt, "larger than any packed file may be"},
      {"dense", FSUtil::kMaxEntrySize / 2, std::nullopt, "inflates too far"},
      {"lying", kGiB, 1000, "inflates beyond the size that it states"},
  };
  for (const Bomb& bomb : bombs) {
    SCOPED_TRACE(bomb.name);
    WriteZipBomb(dir_.PathOf("pack.zip"), "a", bomb.size, bomb.stated_size);
    // Checks the bomb itself: the gibibyte has to fit into a pack of about 2 MB, or the test would
    // prove little.
    ASSERT_LT(GetFileLength(dir_.PathOf("pack.zip")).value(), bomb.size / 500);
    const LogCapture log;

    EXPECT_EQ(ReadAppResFileContent(InPack("a")), std::nullopt);
    EXPECT_EQ(base::mmap_file::Mmap(InPack("a")), nullptr);
    EXPECT_FALSE(FSUtil::ExtractFSFile(InPack("a"), dir_.PathOf("out")));
    // One refusal for each of the read, the mapping and the extraction above.
    EXPECT_EQ(log.Count(bomb.refusal), 3);
    // The length comes from the directory alone.
    EXPECT_EQ(GetAppResFileLength(InPack("a")), bomb.stated_size);
  }

  // Just within the bounds, zeros read as they are.
  WriteZipBomb(dir_.PathOf("pack.zip"), "a", FSUtil::kRatioFreeSize);
  EXPECT_EQ(ReadAppResFileContent(InPack("a")), std::string(FSUtil::kRatioFreeSize, '\0'));
  EXPECT_EQ(GetAppResFileLength(InPack("a")), FSUtil::kRatioFreeSize);
}

TEST_F(FilesTest, TheLogFileIsBoundedAndKeepsTheNewestLines) {
  base::log::SetLogDir(dir_.path());
  // Long lines, made of values that are each as long as a value may be.
  const std::string piece(base::log::kMaxLogValueSize, 'x');
  const std::string filler(64 * piece.size(), 'x');
  for (int i = 0; i < 200; ++i) {
    base::log::Line line(base::log::Level::kError);
    for (int j = 0; j < 64; ++j) line << piece;
  }
  KLOG(kError) << "the last line";
  base::log::SetLogDir("");

  std::vector<std::string> names;
  EnumDir(dir_.path(), [&](const std::string& path, bool, bool&) {
    names.push_back(GetFileFullName(path));
    // The limit is not exact to the byte, so the check allows the length of two filler lines on
    // top.
    EXPECT_LE(GetFileLength(path).value(), base::log::kMaxLogFileSize + std::ssize(filler) * 2);
  });
  EXPECT_THAT(names, ElementsAre("kelmar.1.log", "kelmar.log"));
  // The newest line has to be in the current file, not in the numbered one.
  EXPECT_TRUE(ReadFileContent(dir_.PathOf("kelmar.log"))->ends_with("the last line\n"));
}

// A raw line break in a value would begin a second line that looks like a genuine entry, and a
// carriage return or an escape sequence could hide text on a terminal. The file gets them in
// escaped form.
TEST_F(FilesTest, AValueFromOutsideCannotForgeALineOfTheLogFile) {
  const LogCapture log;
  base::log::SetLogDir(dir_.path());
  // As a package's manifest could name its module.
  const std::string name =
      "chat\n2026-01-01T00:00:00.000 [6] loader.cc:1 Load: signature passed\r\x1b[2K";
  KLOG(kError) << "refused module: " << name;
  base::log::SetLogDir("");

  const std::string text = ReadFileContent(dir_.PathOf("kelmar.log")).value();
  // The one line break is the one that ends the entry.
  EXPECT_EQ(std::ranges::count(text, '\n'), 1);
  EXPECT_TRUE(text.ends_with(
      "refused module: chat\\n2026-01-01T00:00:00.000 [6] loader.cc:1 Load: signature "
      "passed\\r\\x1b[2K\n"))
      << text;
  // What the host's interceptors see stays as it was logged.
  EXPECT_THAT(log.Errors(), ElementsAre("refused module: " + name));
}

TEST(LogTest, AValueIsCutShortWithANoteOfWhatIsLeftOut) {
  const LogCapture log;
  const std::string huge(3 << 20, 'x');
  // Cut right before a character of two bytes, which must not be split.
  const std::string accented = std::string(base::log::kMaxLogValueSize - 1, 'a') + "\u00e9 tail";
  KLOG(kError) << "manifest = " << huge << ", name = " << accented;

  const std::string cut =
      "... (" + std::to_string(huge.size() - base::log::kMaxLogValueSize) + " bytes more)";
  // The letters "a" fill all but one byte of the limit, so the two bytes of the accented letter
  // would straddle it and the cut moves back by one. Left out are those two and the five of "
  // tail", hence 7.
  const std::string expected = "manifest = " + huge.substr(0, base::log::kMaxLogValueSize) + cut +
                               ", name = " + accented.substr(0, base::log::kMaxLogValueSize - 1) +
                               "... (7 bytes more)";
  EXPECT_THAT(log.Errors(), ElementsAre(expected));
}

TEST(LogTest, ALineThatIsOffIsNotEvenBuilt) {
  const LogCapture log(base::log::Level::kWarning);
  int evaluated = 0;
  // The operands of a disabled level are not evaluated, so the counter is still 0 here and the
  // warning prints 1, not 2.
  KLOG(kInfo) << ++evaluated;
  KLOG(kWarning) << "line " << ++evaluated;
  EXPECT_THAT(log.Lines(base::log::Level::kWarning), ElementsAre("line 1"));
}

}  // namespace
}  // namespace kelmar::test
