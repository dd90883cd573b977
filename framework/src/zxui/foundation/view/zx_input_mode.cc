/*
 * Finds the input mode as a reactive value: the view in scope leads to its owner, whose manager
 * holds the value that UpdateInputMode sets.
 */
#include "framework/zxui/foundation/view/zx_input_mode.h"

#include "base/log.h"
#include "framework/zxui/foundation/view/zx_view.h"
#include "zxui/foundation/view/zx_owner_context.h"
#include "zxui/foundation/view/zx_view_walk.h"

namespace zxui {

ZXValue<InputMode> InputModeManager::CurrentInputMode() {
  const View* view = Scope<View>::Current();
  if (!view) {
    KLOG(kError) << "please invoke in view scope";
    return InputMode::Touch;
  }
  const Owner* owner = NearestOwner(view);
  // With no owner above the view or in scope, the answer is a fixed mode that later updates do not
  // reach.
  if (!owner) owner = Scope<Owner>::Current();
  if (!owner) return InputMode::NonTouch;
  return owner->GetInputModeManager()->GetInputMode();
}

ZXValue<InputMode> InputModeManagerImpl::GetInputMode() { return mode_.AsValue(); }

void InputModeManagerImpl::UpdateInputMode(InputMode mode) {
  KLOG(kTrace) << "new mode:" << mode << " old mode:" << mode_.SnapshotValue();
  mode_.Set(mode);
}

}  // namespace zxui
