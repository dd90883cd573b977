#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/async.h"
#include "framework/module/module_service.h"

namespace framework::module {

struct ModuleManifest;

// What is kept on disk about one module.
struct CrashRecord {
  // The starts in a row that did not finish loading it.
  int64_t count = 0;
  std::string module_dir;
};
using CrashRecords = std::map<std::string, CrashRecord>;

// The records in a crash directory, by module name. A damaged one counts as 0.
CrashRecords ReadModuleCrashCount(const std::string& crash_dir);

// Notices a module that keeps taking the process down: its count is raised on disk before it loads
// and reset afterwards. Does nothing until it is started.
class ModuleCrashCounter {
 public:
  // Keeps the records below `dir` and reads those of earlier starts in the background. If any
  // module keeps crashing, the delegate is told and all records are wiped.
  void Start(const std::string& dir, ContinueCrashDelegate delegate);

  // The directories of the modules that keep crashing. Not empty only while the delegate runs.
  std::vector<std::string> CheckModuleCrashCount() const;

  // The raised count is on disk when this returns.
  void BeginLoad(const ModuleManifest& manifest) const;
  void FinishLoad(const ModuleManifest& manifest) const;

 private:
  // Nothing for a module that is not counted.
  std::optional<std::string> CrashFileOf(const ModuleManifest& manifest) const;
  void OnRecordsRead(CrashRecords records);

  std::string crash_dir_;
  ContinueCrashDelegate continue_crash_delegate_;
  CrashRecords records_;
  base::AsyncTaskScope task_scope_;
};

}  // namespace framework::module
