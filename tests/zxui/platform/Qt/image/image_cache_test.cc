/*
 * Checks the image cache from its eviction rule up to whole loads from the network, local files
 * and packs. The fixture serves one red picture and keeps the disk level in a temporary directory,
 * so that replacing the cache object over the same directory acts as a new start of the program.
 * Tests change files, records or limits between such starts and then judge by the colour returned,
 * the requests the server counted and the files left on disk. File work runs on a looper of its
 * own, which has to be drained before the directory is looked at.
 */
#include <filesystem>

#include "base/crypto.h"
#include "base/file.h"
#include "base/fs_util.h"
#include "pictures.h"
#include "support/analytics_capture.h"
#include "support/damage.h"
#include "support/log_capture.h"
#include "support/qt/http_server.h"
#include "support/qt/qt_view_test.h"
#include "support/temp_dir.h"
#include "support/zip_pack.h"
#include "zxui/platform/Qt/src/widget/image/zx_qt_image_factory.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using enum ImageCacheStrategy;
using testing::ElementsAre;
using testing::IsEmpty;
using util::crypto::Md5;

TEST(LRUCacheTest, EvictsWhatWasUsedLongestAgoAndRefusesWhatCannotFit) {
  struct Cache : LRUCache<char, int> {
    using LRUCache::LRUCache;
    void OnEvict(const char& key, const int&) override { evicted += key; }
    std::string evicted;
  } cache(100);

  cache.Put('a', 1, 60);
  cache.Put('b', 2, 30);
  // Get makes 'a' the most recently used, while Contains leaves 'b' where it was. The 20 for 'c'
  // would bring the total to 110, so 'b' goes.
  EXPECT_EQ(cache.Get('a'), 1);
  EXPECT_TRUE(cache.Contains('b'));
  cache.Put('c', 3, 20);
  EXPECT_EQ(cache.evicted, "b");

  // Replacing drops the old 60 first: 80 + 20 is exactly 100, which still fits. The replaced value
  // is not reported as evicted.
  cache.Put('a', 4, 80);
  EXPECT_EQ(cache.evicted, "b") << "the old cost no longer counts";
  // One more makes 101, so 'c' has to go.
  cache.Put('a', 5, 81);
  // An entry without cost is refused, as is one larger than the whole cache. Both are handed to
  // OnEvict straight away, and 'a' stays.
  cache.Put('x', 6, 0);
  cache.Put('y', 7, 101);
  EXPECT_EQ(cache.evicted, "bcxy");
  EXPECT_EQ(cache.Get('a'), 5);
  EXPECT_EQ(cache.Get('y'), 0);
}

class ImageCacheTest : public QtViewTest {
 protected:
  using Image = std::shared_ptr<QImageContent>;

  ImageCacheTest() {
    server_.Serve("/a", red_);
    Restart();
  }

  // As a new process would find things.
  void Restart() {
    // Lets the old cache finish its writes; the second wait lets the new one finish its work on
    // the directory. Changes to config_ take effect here.
    WaitForFileLooper();
    cache_.emplace(std::make_shared<QImageFactory>(), config_);
    WaitForFileLooper();
  }

  Image Load(const std::string& uri) {
    const auto future = cache_->LoadImage(uri, {}, Exact);
    EXPECT_TRUE(WaitUntil([&] { return future.IsReady(); }));
    // The future can be ready before the picture and its record are on disk, and tests look at the
    // files right after this.
    WaitForFileLooper();
    return future.Get();
  }

  QColor ColorOf(const std::string& uri) {
    const Image content = Load(uri);
    // A failed load gives an invalid colour, which equals neither red nor blue.
    return content ? content->image.pixelColor(0, 0) : QColor();
  }

  std::string FileOf(const std::string& url) const { return dir_.PathOf("img/" + Md5(url)); }

  std::vector<std::string> CachedFiles() const {
    std::vector<std::string> files;
    util::file::EnumDir(config_.disk_cache_dir, [&](const std::string& path, bool is_file, bool&) {
      // Directories are left out, which the test of the failing save relies on.
      if (is_file) files.push_back(path);
    });
    return files;
  }

  TempDir dir_;
  HttpServer server_;
  const std::string red_ = Png({300, 300}, Qt::red);
  const std::string url_ = server_.UrlOf("/a");
  ImageCacheConfig config_{.disk_cache_dir = dir_.PathOf("img")};
  // Declared last and so destroyed first, while the directory and the server still exist.
  std::optional<ImageCache<QImageContent>> cache_;
};

TEST_F(ImageCacheTest, RequestsShareADownloadWhichOutlivesTheProcessAndTheServer) {
  // Nothing is stored yet, and the synchronous call does not wait for the network.
  EXPECT_EQ(cache_->LoadImageSynchronously(url_, {}, Exact), nullptr);
  const auto small = cache_->LoadImage(url_, {.width = 30, .height = 30}, Exact);
  EXPECT_EQ(ColorOf(url_), Qt::red);
  EXPECT_EQ(small.Get()->image.width(), 30);
  EXPECT_TRUE(cache_->LoadImage(url_, {}, Exact).IsReady());
  EXPECT_EQ(server_.RequestCount("/a"), 1);
  // The record holds the address, the hash of the body, a number of ten digits and the size in
  // bytes, separated by bars.
  EXPECT_THAT(util::file::ReadFileContent(FileOf(url_) + ".meta").value_or(""),
              testing::MatchesRegex(url_ + "\\|" + Md5(red_) + "\\|[0-9]{10}\\|" +
                                    std::to_string(red_.size())));

  server_.Stop();
  Restart();
  EXPECT_EQ(ColorOf(url_), Qt::red);
  Restart();
  // A fresh cache can answer synchronously from disk, unlike the first call of this test.
  EXPECT_NE(cache_->LoadImageSynchronously(url_, {}, Exact), nullptr);
}

TEST_F(ImageCacheTest, AFailedDownloadLeavesNoTrace) {
  const std::string url = server_.UrlOf("/later");
  EXPECT_EQ(Load(url), nullptr);
  EXPECT_THAT(CachedFiles(), IsEmpty());
  server_.Serve("/later", red_);
  EXPECT_EQ(ColorOf(url), Qt::red);
}

TEST_F(ImageCacheTest, ChangedFilesAndThoseWithoutARecordGoAtTheNextStart) {
  Load(url_);
  // The file no longer matches the hash in its record. The record has to go along with it, since
  // the directory must end up empty.
  dir_.Write("img/" + Md5(url_), Png({300, 300}, Qt::blue));
  dir_.Write("img/stray", red_);
  Restart();
  EXPECT_THAT(CachedFiles(), IsEmpty());
}

TEST_F(ImageCacheTest, ADamagedRecordGivesThePictureOrNothing) {
  Load(url_);
  const std::string record = util::file::ReadFileContent(FileOf(url_) + ".meta").value();
  int refused = 0;
  for (const std::string& damaged : DamagedCopies(record)) {
    // Written anew in each round, because a start with a bad record may have deleted the picture.
    dir_.Write("img/" + Md5(url_), red_);
    dir_.Write("img/" + Md5(url_) + ".meta", damaged);
    Restart();
    const Image content = cache_->LoadImageSynchronously(url_, {}, Exact);
    EXPECT_TRUE(!content || content->image.pixelColor(0, 0) == Qt::red) << damaged;
    refused += !content;
    WaitForFileLooper();
  }
  // Shows that some of the damage was noticed; otherwise the check above could pass with records
  // that are not examined at all.
  EXPECT_GT(refused, 0);
}

TEST_F(ImageCacheTest, AFileThatVanishedIsDownloadedAgain) {
  Load(url_);
  for (const bool synchronously : {false, true}) {
    Restart();
    // Removed after the start, so the cache still believes that it has the file. The first load
    // fails either way and clears the entry; the next one downloads, which also puts the file back
    // for the second round.
    util::file::RemoveFile(FileOf(url_));
    EXPECT_EQ(synchronously ? cache_->LoadImageSynchronously(url_, {}, Exact) : Load(url_),
              nullptr);
    EXPECT_EQ(ColorOf(url_), Qt::red);
  }
}

TEST_F(ImageCacheTest, AUrlWithSeparatorsCannotPoseAsAnother) {
  const std::string blue = Png({1, 1}, Qt::blue);
  // Written out as it stands, this address would look like a complete record for url_, with the
  // hash of the blue picture, followed by a line break. Both addresses must keep their own
  // pictures.
  const std::string impostor = url_ + "|" + Md5(blue) + "|0|9\n";
  DiskLRUCache(config_.disk_cache_size, config_.disk_cache_dir).Save(impostor, blue);
  Restart();
  EXPECT_EQ(ColorOf(url_), Qt::red);
  EXPECT_EQ(ColorOf(impostor), Qt::blue);
}

TEST_F(ImageCacheTest, ASaveThatFailsHalfWayLeavesNothing) {
  // A directory in the place of the record makes writing the record fail, so the picture must not
  // stay behind without one.
  std::filesystem::create_directory(FileOf(url_) + ".meta");
  DiskLRUCache disk(config_.disk_cache_size, config_.disk_cache_dir);
  disk.Save(url_, red_);
  EXPECT_FALSE(disk.Contains(url_));
  EXPECT_THAT(CachedFiles(), IsEmpty());
}

TEST_F(ImageCacheTest, EachLevelStaysWithinItsSize) {
  // One byte short of two pictures, so either fits alone. Loading the second pushes the first out
  // of all three levels, which is why it is requested from the server twice.
  config_.memory_cache_size = config_.disk_cache_size = 2 * red_.size() - 1;
  config_.image_cache_size = 2 * 300 * 300 * 4 - 1;
  Restart();
  server_.Serve("/b", red_);
  Load(url_);
  Load(server_.UrlOf("/b"));
  EXPECT_EQ(ColorOf(url_), Qt::red);
  EXPECT_EQ(server_.RequestCount("/a"), 2);
  EXPECT_THAT(CachedFiles(), ElementsAre(FileOf(url_), FileOf(url_) + ".meta"));
}

TEST_F(ImageCacheTest, DownloadsWorkWithoutAUsableDirectory) {
  // A plain file stands where the directory should be, so nothing can be stored below it.
  config_.disk_cache_dir = dir_.Write("file", "");
  Restart();
  EXPECT_EQ(ColorOf(url_), Qt::red);
}

TEST_F(ImageCacheTest, TheClosestLargerDecodingServesWhereTheStrategyAllows) {
  const std::string path = dir_.Write("a.png", red_);
  // Decodings of 100 and 300 are in the cache. SlightlyLarger accepts up to one and a half times
  // the side: 300 serves 200, but not 199. AnyLarger takes the smallest that suffices, so 90 gets
  // 100. For 101, the 100 is too small and the 300 too large, which leaves a new decoding.
  const std::tuple<int, ImageCacheStrategy, int> kCases[] = {
      {200, SlightlyLarger, 300}, {199, SlightlyLarger, 199}, {199, AnyLarger, 300},
      {200, Exact, 200},          {90, AnyLarger, 100},       {101, SlightlyLarger, 101}};
  for (const auto& [side, strategy, served] : kCases) {
    Restart();
    cache_->LoadImageSynchronously(path, {.width = 100, .height = 100}, Exact);
    cache_->LoadImageSynchronously(path, {}, Exact);
    const Image image = cache_->LoadImageSynchronously(path, {1, side, side}, strategy);
    EXPECT_EQ(image->image.width(), served) << side;
  }
}

TEST_F(ImageCacheTest, ALocalFileIsReadOnlyAsLargeAsAPackedFileMayBe) {
  constexpr int64_t kLimit = util::file_system::FSUtil::kMaxEntrySize;
  const std::string path = dir_.Write("a.png", red_);
  for (const bool synchronously : {true, false}) {
    for (const int64_t size : {kLimit, kLimit + 1}) {
      // Otherwise the picture decoded in an earlier round could answer, and the file's size would
      // not matter.
      Restart();
      // What follows the picture's end is not looked at.
      std::filesystem::resize_file(path, size);
      const Image image =
          synchronously ? cache_->LoadImageSynchronously(path, {}, Exact) : Load(path);
      EXPECT_EQ(image != nullptr, size == kLimit) << synchronously << " " << size;
    }
  }
}

TEST_F(ImageCacheTest, ReadsPacksAndReportsWhatIsWrongInThem) {
  const std::string pack = dir_.PathOf("p.zip");
  WriteZipPack(pack, {{"a.png", red_}, {"empty.png", ""}});
  const LogCapture log;
  const AnalyticsCapture analytics;
  EXPECT_NE(cache_->LoadImageSynchronously(pack + "!/a.png", {}, Exact), nullptr);
  EXPECT_EQ(cache_->LoadImageSynchronously(pack + "!/empty.png", {}, Exact), nullptr);
  EXPECT_EQ(cache_->LoadImageSynchronously(pack + "!/none.png", {}, Exact), nullptr);
  // An entry that exists but is empty fails in decoding, a missing one in reading. Both are
  // logged, but they yield a single analytics event.
  EXPECT_THAT(log.Errors(), ElementsAre("DecodeImage fail, path:" + pack + "!/empty.png",
                                        "ReadFSFile fail, path:" + pack + "!/none.png"));
  EXPECT_EQ(analytics.Events("load_image_fail").size(), 1u);
}

TEST_F(ImageCacheTest, LoadsUnderWayDoNotReachADestroyedCache) {
  const std::string path = dir_.Write("a.png", red_);
  cache_->LoadImageSynchronously(path, {}, Exact);
  // The flag makes these options differ from those of the load before, so the finished picture
  // cannot answer at once.
  const auto decoding = cache_->LoadImage(path, {.extra_flag = true}, Exact);
  const auto reading = cache_->LoadImage(dir_.Write("b.png", red_), {}, Exact);
  const auto downloading = cache_->LoadImage(url_, {}, Exact);
  // Destroys the cache before the background work is run to its end; the three futures must then
  // stay unanswered.
  cache_.reset();
  clock_.FinishBackgroundWork();
  EXPECT_FALSE(decoding.IsReady() || reading.IsReady() || downloading.IsReady());
}

}  // namespace
}  // namespace kelmar::test
