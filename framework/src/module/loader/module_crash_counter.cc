#include "module/loader/module_crash_counter.h"

#include "base/analytics.h"
#include "base/file.h"
#include "base/json.h"
#include "base/log.h"
#include "framework/module/manifest/module_manifest.h"

namespace framework::module {
namespace {

constexpr int kCrashThreshold = 3;
constexpr char kCountKey[] = "count";
constexpr char kModuleDirKey[] = "module_path";
// A record holds a count and a path, so that what is larger is no record.
constexpr int64_t kMaxRecordBytes = int64_t{64} * 1024;

Variant ReadJsonFile(const std::string& path) {
  base::json::JsonValue json;
  json.ParseFromJson(util::file::ReadFileContent(path, kMaxRecordBytes).value_or(""));
  return base::json::JsonToVariant(json);
}

CrashRecord ReadRecord(const std::string& path) {
  const Variant json = ReadJsonFile(path);
  return {json.GetInt32(kCountKey), json.GetString(kModuleDirKey)};
}

bool WriteModuleCrashCount(const std::string& path, const ModuleManifest& manifest, int64_t count) {
  const VariantMap record{{kCountKey, count}, {kModuleDirKey, manifest.module_dir}};
  return util::file::WriteFileContent(path, base::json::JsonValue(record).ToStyledString());
}

void ReportModuleCrash(const std::string& name, const CrashRecord& record) {
  if (record.count < kCrashThreshold) return;
  base::analytics::LogEventWithProperties(
      "module_crash", {{"name", name}, {kCountKey, std::to_string(record.count)}});
}

bool IsPlainFileName(const std::string& name) {
  constexpr std::string_view kForbidden("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(kForbidden) == std::string::npos;
}

}  // namespace

CrashRecords ReadModuleCrashCount(const std::string& crash_dir) {
  CrashRecords records;
  util::file::EnumDir(crash_dir, [&records](const std::string& path, bool is_file, bool& /*stop*/) {
    if (is_file) records[util::file::GetFileFullName(path)] = ReadRecord(path);
  });
  return records;
}

void ModuleCrashCounter::Start(const std::string& dir, ContinueCrashDelegate delegate) {
  crash_dir_ = util::file::MakeFilePath(dir, "ModuleCrash");
  util::file::EnsureDirExist(crash_dir_);
  continue_crash_delegate_ = std::move(delegate);
  base::async::Async::PostTaskWithScope(
      task_scope_, [crash_dir = crash_dir_] { return ReadModuleCrashCount(crash_dir); },
      [this](CrashRecords records) { OnRecordsRead(std::move(records)); });
}

void ModuleCrashCounter::OnRecordsRead(CrashRecords records) {
  records_ = std::move(records);
  const std::vector<std::string> crashing = CheckModuleCrashCount();
  if (crashing.empty()) return;

  if (const ContinueCrashDelegate delegate = continue_crash_delegate_) delegate(crashing);
  for (const auto& [name, record] : records_) ReportModuleCrash(name, record);
  records_.clear();
  util::file::RemoveDir(crash_dir_);
  util::file::EnsureDirExist(crash_dir_);
}

std::vector<std::string> ModuleCrashCounter::CheckModuleCrashCount() const {
  std::vector<std::string> dirs;
  for (const auto& [name, record] : records_) {
    if (record.count < kCrashThreshold) continue;
    KLOG(kTrace) << name << " continuous crash times more than " << kCrashThreshold;
    dirs.push_back(record.module_dir);
  }
  return dirs;
}

void ModuleCrashCounter::BeginLoad(const ModuleManifest& manifest) const {
  if (const auto file = CrashFileOf(manifest))
    WriteModuleCrashCount(*file, manifest, ReadRecord(*file).count + 1);
}

void ModuleCrashCounter::FinishLoad(const ModuleManifest& manifest) const {
  if (const auto file = CrashFileOf(manifest)) WriteModuleCrashCount(*file, manifest, 0);
}

std::optional<std::string> ModuleCrashCounter::CrashFileOf(const ModuleManifest& manifest) const {
  if (manifest.internal || crash_dir_.empty()) return std::nullopt;
  // The name comes from a package that nothing has checked yet.
  if (!IsPlainFileName(manifest.name)) {
    KLOG(kError) << "crashes are not counted, the module name is no file name: " << manifest.name;
    return std::nullopt;
  }
  return util::file::MakeFilePath(crash_dir_, manifest.name);
}

}  // namespace framework::module
