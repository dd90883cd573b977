#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Paths are UTF-8. Nothing here throws.
namespace util::file {

// Joins with exactly one slash. An absolute `name` does not replace `dir`; an empty `dir` gives
// `name` itself.
std::string MakeFilePath(std::string_view dir, std::string_view name);
inline std::string MakeChildDirPath(std::string_view dir, std::string_view child) {
  return MakeFilePath(dir, child);
}
// "/a/b.txt" has the parent "/a" and the full name "b.txt". Trailing slashes are ignored.
std::string GetParentDir(std::string_view path);
std::string GetFileFullName(std::string_view path);
std::string GetHomeDir();

// Whether `path` resolves, links followed, to `folder` or to something inside it. What does not
// exist yet is taken as written, with "." and ".." applied.
bool IsPathInside(const std::string& path, const std::string& folder);

// True for a file or a directory.
bool IsFileExist(const std::string& path);
bool IsDirectory(const std::string& path);
bool IsReadableAndWritable(const std::string& path);

// Makes the directory and its parents; returns whether it exists now.
bool EnsureDirExist(const std::string& dir);
bool RemoveFile(const std::string& path);
// Removes a directory with all that is in it. A link is removed, never followed.
bool RemoveDir(const std::string& dir);

// Visits a directory's own entries, sorted by name, until the visitor sets `stop`.
using EntryVisitor = std::function<void(const std::string& path, bool is_file, bool& stop)>;
void EnumDir(const std::string& dir, const EntryVisitor& visitor);

// Empty when there is no such file or it cannot be read.
std::optional<int64_t> GetFileLength(const std::string& path);
std::optional<std::string> ReadFileContent(const std::string& path);
// Empty as well when the file holds more than `max_size` bytes, which are then left unread, or
// grows while it is read.
std::optional<std::string> ReadFileContent(const std::string& path, int64_t max_size);

// Replaces the file as a whole or not at all; on success the content is on the disk.
bool WriteFileContent(const std::string& path, std::string_view content);

// The same for application resources: Qt resources (":/…"), files inside packs (see `FSUtil`) and
// plain disk paths. Packs cannot be enumerated.
void EnumAppResDir(const std::string& dir, const EntryVisitor& visitor);
std::optional<int64_t> GetAppResFileLength(const std::string& path);
std::optional<std::string> ReadAppResFileContent(const std::string& path);
// Bounded as `ReadFileContent` is.
std::optional<std::string> ReadAppResFileContent(const std::string& path, int64_t max_size);

}  // namespace util::file
