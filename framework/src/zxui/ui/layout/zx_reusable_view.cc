/*
 * Lets a view with a given key take over the content of an earlier one instead of building its
 * own. ZXReusableViewRoot puts a shared host into the environment, and a ReusableView looks it up
 * through the current scope when it is constructed. On disposal the view detaches its first child
 * into the host's pool, from which ConstructContentView takes it by key. Destroying the root
 * disposes the host and frees what is still pooled.
 */
#include "framework/zxui/ui/layout/zx_reusable_view.h"

#include <atomic>
#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"

namespace zxui {
namespace {

// Atomic, so keys made on different threads at once still differ.
std::atomic<uint32_t> next_key = 1;

}  // namespace

ReusableViewKey::ReusableViewKey() : value_(next_key++) {}

void ReusableViewHost::RecycleView(ReusableViewKey key, View* view) {
  // Nothing empties the pool after Dispose, so a late view is freed at once.
  if (disposed_) return ZXFree(view);
  View* displaced =
      std::exchange(pool_[key.value()], view ? view->AsWeak() : base::WeakRef<View>()).get();
  if (!displaced) return;
  KLOG(kError) << "view is recycled";
  // If the same view came back twice, the pool still refers to it, so it must survive.
  if (displaced != view) ZXFree(displaced);
}

View* ReusableViewHost::ReuseView(ReusableViewKey key) {
  // Extracting the entry keeps one view from being handed out twice. The reference is weak, so the
  // result may be null even for a known key.
  const auto pooled = pool_.extract(key.value());
  return pooled ? pooled.mapped().get() : nullptr;
}

void ReusableViewHost::Dispose() {
  disposed_ = true;
  // The pool is emptied before anything is freed, so a RecycleView call made meanwhile cannot
  // disturb this loop.
  for (const auto& [key, view] : std::exchange(pool_, {})) ZXFree(view.get());
}

ReusableViewRoot::ReusableViewRoot(std::shared_ptr<ReusableViewHost> host, Modifier modifier,
                                   std::function<void()> content, ZXEnvironmentObject env)
    : VirtualView(std::move(modifier), std::move(content), std::move(env)),
      host_(std::move(host)) {}

void ReusableViewRoot::OnDestroy() {
  if (host_) host_->Dispose();
  VirtualView::OnDestroy();
}

ReusableView::ReusableView(ReusableViewKey key, Modifier modifier, std::function<void()> content,
                           ZXEnvironmentObject env)
    : VirtualView(std::move(modifier), std::move(content), std::move(env)), key_(key) {
  if (const View* parent = Scope<View>::Current())
    host_ = parent->EnvironmentGet<ReusableViewHost>();
}

void ReusableView::ConstructContentView() {
  View* content = host_ ? host_->ReuseView(key_) : nullptr;
  content ? content->Attach(this) : VirtualView::ConstructContentView();
}

void ReusableView::OnDispose() {
  View* child = host_ ? GetChildAt(0) : nullptr;
  // Without a host the child is null, so host_ is set whenever there is content.
  if (View* content = child ? child->Detach(false) : nullptr) host_->RecycleView(key_, content);
}

}  // namespace zxui

using namespace zxui;

View& ZXReusableViewRoot(Modifier modifier, std::function<void()> content,
                         ZXEnvironmentObject env) {
  const auto host = std::make_shared<ReusableViewHost>();
  env.Add(ZXEnvironmentItem::Of(host));
  return ZXMake<ReusableViewRoot>(host, std::move(modifier), std::move(content), std::move(env));
}

View& ZXReusableViewRoot(std::function<void()> content, ZXEnvironmentObject env) {
  return ZXReusableViewRoot(Modifier(), std::move(content), std::move(env));
}

View& ZXReusableView(ReusableViewKey key, Modifier modifier, std::function<void()> content,
                     ZXEnvironmentObject env) {
  return ZXMake<ReusableView>(key, std::move(modifier), std::move(content), std::move(env));
}

View& ZXReusableView(ReusableViewKey key, std::function<void()> content, ZXEnvironmentObject env) {
  return ZXReusableView(key, Modifier(), std::move(content), std::move(env));
}
