/*
 * Keeps a pointer to the lazy view between attach and detach, so that an update request reaches
 * the view while there is one and is dropped otherwise.
 */
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view_partner.h"

#include "base/log.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view.h"

namespace zxui {

void LazyViewPartner::AttachLazyView(LazyView* view) {
  if (lazy_view_) KLOG(kError) << "already attached to another lazy view: " << lazy_view_;
  lazy_view_ = view;
  OnLazyViewAttached(view);
}

void LazyViewPartner::DetachLazyView() {
  lazy_view_ = nullptr;
  OnLazyViewDetached();
}

void LazyViewPartner::RequestUpdate() {
  if (lazy_view_) lazy_view_->Update();
}

}  // namespace zxui
