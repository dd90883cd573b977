/*
 * Builds the "file:line" text of a source location on first request and keeps it for later ones.
 */
#include "framework/zxui/foundation/view/zx_debug_info.h"

#include "base/file.h"

namespace zxui {

const std::string& DebugInfo::ToSourceLocationString() const {
  if (location_.empty()) {
    location_ = util::file::GetFileFullName(file_ ? file_ : "") + ":" + std::to_string(line_);
  }
  return location_;
}

}  // namespace zxui
