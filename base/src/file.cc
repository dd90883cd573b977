#include "base/file.h"

#include <unistd.h>

#include <filesystem>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "base/fs_util.h"

namespace util::file {
namespace {

using file_system::FSUtil;

// Qt reads a leading colon as a resource; these functions mean the disk.
QString DiskPath(const std::string& path) {
  return QString::fromStdString(path.starts_with(':') ? "./" + path : path);
}

std::string_view WithoutTrailingSlashes(std::string_view path) {
  while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
  return path;
}

std::optional<int64_t> Length(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() ? std::optional<int64_t>(info.size()) : std::nullopt;
}

// With a `max_size`, a file that holds more is not read, nor one that grows while it is read.
std::optional<std::string> Read(const QString& path, std::optional<int64_t> max_size = {}) {
  // Only regular files: a pipe or a device might never end.
  QFile file(path);
  if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  const qint64 size = file.size();
  if (max_size && size > *max_size) return std::nullopt;
  // One byte more than it holds tells whether it grew.
  const QByteArray content = max_size ? file.read(size + 1) : file.readAll();
  if (file.error() != QFile::NoError || (max_size && content.size() > size)) return std::nullopt;
  return content.toStdString();
}

void Enumerate(const std::string& dir, const QString& qt_dir, const EntryVisitor& visitor) {
  // To Qt an empty path is the working directory.
  if (dir.empty() || !visitor) return;
  const auto filter = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
  bool stop = false;
  for (const QFileInfo& entry : QDir(qt_dir).entryInfoList(filter, QDir::Name)) {
    visitor(MakeFilePath(dir, entry.fileName().toStdString()), entry.isFile(), stop);
    if (stop) return;
  }
}

}  // namespace

std::string MakeFilePath(std::string_view dir, std::string_view name) {
  if (dir.empty()) return std::string(name);
  while (dir.ends_with('/')) dir.remove_suffix(1);
  while (name.starts_with('/')) name.remove_prefix(1);
  return std::string(dir).append("/").append(name);
}

std::string GetParentDir(std::string_view path) {
  path = WithoutTrailingSlashes(path);
  return std::string(WithoutTrailingSlashes(path.substr(0, path.rfind('/') + 1)));
}

std::string GetFileFullName(std::string_view path) {
  path = WithoutTrailingSlashes(path);
  return std::string(path.substr(path.rfind('/') + 1));
}

std::string GetHomeDir() { return QDir::homePath().toStdString(); }

bool IsPathInside(const std::string& path, const std::string& folder) {
  std::error_code failure;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, failure);
  if (failure) return false;
  const std::filesystem::path root = std::filesystem::weakly_canonical(folder, failure);
  if (failure || root.empty()) return false;
  // Path elements, so that "/a/bc" is not taken to be inside "/a/b".
  auto inside = resolved.begin();
  for (const std::filesystem::path& element : root) {
    if (element.empty()) continue;
    if (inside == resolved.end() || *inside != element) return false;
    ++inside;
  }
  return true;
}

bool IsFileExist(const std::string& path) { return QFileInfo::exists(DiskPath(path)); }
bool IsDirectory(const std::string& path) { return QFileInfo(DiskPath(path)).isDir(); }
bool IsReadableAndWritable(const std::string& path) {
  return access(path.c_str(), R_OK | W_OK) == 0;
}

bool EnsureDirExist(const std::string& dir) { return !dir.empty() && QDir().mkpath(DiskPath(dir)); }
bool RemoveFile(const std::string& path) { return unlink(path.c_str()) == 0; }

bool RemoveDir(const std::string& dir) {
  // With a trailing slash, a link would name the directory that it points to.
  std::error_code error;
  std::filesystem::remove_all(WithoutTrailingSlashes(dir), error);
  return !error;
}

void EnumDir(const std::string& dir, const EntryVisitor& visitor) {
  Enumerate(dir, DiskPath(dir), visitor);
}

std::optional<int64_t> GetFileLength(const std::string& path) { return Length(DiskPath(path)); }
std::optional<std::string> ReadFileContent(const std::string& path) { return Read(DiskPath(path)); }
std::optional<std::string> ReadFileContent(const std::string& path, int64_t max_size) {
  return Read(DiskPath(path), max_size);
}

bool WriteFileContent(const std::string& path, std::string_view content) {
  QSaveFile file(DiskPath(path));
  return file.open(QIODevice::WriteOnly) &&
         file.write(content.data(), std::ssize(content)) == std::ssize(content) && file.commit();
}

void EnumAppResDir(const std::string& dir, const EntryVisitor& visitor) {
  Enumerate(dir, QString::fromStdString(dir), visitor);
}

std::optional<int64_t> GetAppResFileLength(const std::string& path) {
  return FSUtil::IsFSFilePath(path) ? FSUtil::GetFSFileLength(path)
                                    : Length(QString::fromStdString(path));
}

std::optional<std::string> ReadAppResFileContent(const std::string& path) {
  return FSUtil::IsFSFilePath(path) ? FSUtil::ReadFSFile(path) : Read(QString::fromStdString(path));
}

std::optional<std::string> ReadAppResFileContent(const std::string& path, int64_t max_size) {
  if (!FSUtil::IsFSFilePath(path)) return Read(QString::fromStdString(path), max_size);
  // An entry of a pack inflates to no more than the size that it states, and to no more than
  // `FSUtil::kMaxEntrySize` however large it states it is.
  if (max_size < FSUtil::kMaxEntrySize && FSUtil::GetFSFileLength(path).value_or(0) > max_size)
    return std::nullopt;
  auto content = FSUtil::ReadFSFile(path);
  if (content && std::ssize(*content) > max_size) return std::nullopt;
  return content;
}

}  // namespace util::file
