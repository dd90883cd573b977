#include "framework/zxui/foundation/reactive/zx_scope.h"

namespace zxui {

std::unique_ptr<Scope<StateScope>> MakeStateScope() {
  static StateScope marker;
  return std::make_unique<Scope<StateScope>>(&marker);
}

bool IsInStateScope() { return Scope<StateScope>::Current() != nullptr; }

}  // namespace zxui
