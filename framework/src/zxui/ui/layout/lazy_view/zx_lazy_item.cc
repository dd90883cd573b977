#include "framework/zxui/ui/layout/lazy_view/zx_lazy_item.h"

#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/layout/zx_placeable.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/ui/builder/zx_pinnable_container_modifier.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_item_builder.h"
#include "framework/zxui/ui/layout/zx_virtual_view.h"

namespace zxui {

LazyItem::LazyItem(LazyItemBuilder* builder, int type, unsigned position,
                   std::shared_ptr<LazyPinnableItemContainer> container,
                   std::shared_ptr<LazyItemAnimator> animator, LazyItemContent content)
    : VirtualView(
          MakeModifier(animator.get(), container),
          [this, position, content = std::move(content)] { BuildContent(position, content); }),
      item_builder_(builder),
      type_(type),
      pinnable_container_(std::move(container)),
      item_animator_(std::move(animator)) {
  if (pinnable_container_) pinnable_container_->SetItem(this);
}

ModifierObject LazyItem::MakeModifier(LazyItemAnimator* animator,
                                      std::shared_ptr<Pinnable> container) {
  // Even a constant offset gives the item a layer, which scrolling moves without drawing it again.
  VirtualViewModifier modifier =
      animator ? VirtualViewModifier().Offset(animator->offset()).Opacity(animator->opacity())
               : VirtualViewModifier().Offset(DOffset::Zero());
  return std::move(modifier).Then(
      PinnableContainerModifier().PinnableContainerProvider(std::move(container)));
}

void LazyItem::BuildContent(unsigned position, const LazyItemContent& content) {
  BindPosition(position);
  if (content) content(type_, this);
  content_pending_ = false;
  if (GetChildrenCount() == 0) {
    KLOG(kError) << "no lazy item builder for type: " << type_ << ",position : " << position;
  }
}

void LazyItem::BindPosition(unsigned position) {
  if (!item_builder_) {
    KLOG(kError) << "invalid item builder!";
    return;
  }
  const Variant data = item_builder_->ItemDataAt(position);
  if (auto* callback = item_builder_->diff_callback()) cached_item_id_ = callback->IdOf(data);
  UpdateItemDataIndex(position);
  if (!content_pending_ && !item_builder_->IsPositionBindingEnabled()) return;
  item_data_.Set(data);
  Invalidate();
}

void LazyItem::UpdateItemDataIndex(unsigned index) {
  data_index_.SetIfNotEqual(static_cast<int>(index));
}

Placeable LazyItem::Estimate(const Constraints& constraints) {
  const Scope<Density> density(owner());
  return View::Measure(constraints);
}

void LazyItem::MarkRecycled(bool recycled) {
  if (!recycled && item_animator_) item_animator_->Reset();
  const auto self = AsWeak();
  MarkHidden(recycled);
  if (self && recycled && pinnable_container_) pinnable_container_->ReleasePin();
}

void LazyItem::PerformAnimation(LazyItemAnimator::Type type, LazyItemAnimator::Params&& params,
                                std::function<void(LazyItem*)>&& done) {
  LazyItemAnimator::Task task{type, params, nullptr};
  if (done) task.done = [this, done = std::move(done)] { done(this); };
  if (item_animator_ && item_animator_->HasBoundToOwner()) {
    item_animator_->Execute(std::move(task));
  } else if (task.done) {
    task.done();
  }
}

void LazyItem::OnMount() {
  VirtualView::OnMount();
  if (item_animator_) item_animator_->Bind(this);
}

void LazyItem::OnUnmount() {
  if (item_animator_) item_animator_->Unbind();
  VirtualView::OnUnmount();
}

void LazyItem::OnDestroy() {
  VirtualView::OnDestroy();
  if (pinnable_container_) pinnable_container_->ReleasePin();
}

}  // namespace zxui
