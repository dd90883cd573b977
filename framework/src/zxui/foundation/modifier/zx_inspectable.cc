/*
 * Supplies an empty diagnostics string whose static storage keeps the returned reference valid.
 */
#include "framework/zxui/foundation/modifier/zx_inspectable.h"

namespace zxui {

const std::string& Inspectable::GetDiagnosticsInfo() const {
  static const std::string kEmpty;
  return kEmpty;
}

}  // namespace zxui
