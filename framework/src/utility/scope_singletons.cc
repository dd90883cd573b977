/*
 * Passes the request to destroy the scope singletons on to base.
 */
#include "framework/utility/scope_singletons.h"

#include "base/scope_singleton.h"

namespace framework {

void DestroyScopeSingleton() { base::DestroyScopeSingletons(); }

}  // namespace framework
