#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zxui {

class Configuration;

// The file that holds an asset index. Nothing is opened until its size or content is asked for.
class AssetsFile {
 public:
  // A file on the disk, and one among the application's resources. Never null.
  static std::unique_ptr<AssetsFile> Of(const std::string& path);
  static std::unique_ptr<AssetsFile> OfAppRes(const std::string& path);

  virtual ~AssetsFile() = default;

  virtual const std::string& path() const = 0;
  // Fills `bytes` with the content from `offset` on. Returns 0 on success.
  virtual int Read(int64_t offset, std::vector<uint8_t>& bytes) = 0;

  // The length and the content, each fetched once: 0 and null for a missing or empty file.
  uint64_t size();
  const void* buffer();

 protected:
  virtual uint64_t GetSize() = 0;
  // All `size()` bytes, valid for as long as this object; or null.
  virtual const void* Data() = 0;

 private:
  std::optional<uint64_t> size_;
  std::optional<const void*> buffer_;
};

// One resource as the index has it.
struct AssetValue {
  enum class Kind : uint32_t { kNone = 0, kReference = 1, kString = 3 };

  Kind kind = Kind::kNone;
  // The string, or the name of the file referred to, relative to `Assets::root`.
  std::string text;
  // The id of the resource referred to.
  uint32_t number = 0;
};

// A module's asset index: for each resource id, its values under different languages, brightnesses
// and screen densities. The format is that of "zx_asset_index.fbs". For one thread at a time.
class Assets {
 public:
  // Never null. An index that is missing or damaged is logged, and then holds nothing.
  static std::unique_ptr<Assets> Open(std::string root, std::unique_ptr<AssetsFile> file);

  virtual ~Assets() = default;

  // Finds the value that suits `configuration` best. The trailing flag has no effect.
  virtual bool GetValue(uint32_t id, const Configuration& configuration, AssetValue* value,
                        bool = true) const = 0;
  // The directory in which the files lie that the index names.
  virtual const std::string& root() const = 0;
};

}  // namespace zxui
