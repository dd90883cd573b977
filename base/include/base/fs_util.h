#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace util::file_system {

// Files inside zip packs, named "<path of the pack>!/<entry>". Safe on any thread; a damaged pack
// or entry reads as missing.
//
// A pack may come from anywhere, so an entry is refused, with a log line, when it states more than
// `kMaxEntrySize` bytes, when it is above `kRatioFreeSize` and inflates more than
// `kMaxInflationRatio` times its packed size, or when it inflates beyond the size that it states.
class FSUtil {
 public:
  static constexpr int64_t kMaxEntrySize = 64 << 20;
  static constexpr int64_t kRatioFreeSize = 1 << 20;
  static constexpr int64_t kMaxInflationRatio = 100;

  // The root of the pack `pack_name` in `dir`, to be joined with an entry by `MakeFilePath`.
  static std::string GenerateFSDir(std::string_view dir, std::string_view pack_name);
  // Whether the path leads into a pack that exists; the entry itself may be missing.
  static bool IsFSFilePath(const std::string& path);

  // Read from the pack's directory; nothing is inflated.
  static std::optional<int64_t> GetFSFileLength(const std::string& path);
  static std::optional<std::string> ReadFSFile(const std::string& path);
  static bool ReadFSFile(const std::string& path, std::vector<uint8_t>& bytes);
  static std::optional<std::string> GetFSFileMd5(const std::string& path);
  // `destination` appears whole or not at all.
  static bool ExtractFSFile(const std::string& path, const std::string& destination);

  // Reports a packed image that gave nothing to decode, as "load_image_fail".
  static void LogLoadImageFailEvent(const std::string& path, const std::vector<uint8_t>& bytes);
};

}  // namespace util::file_system
