#include "framework/zxui/ui/layout/zx_slot.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "base/log.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/ui/layout/zx_virtual_view.h"
#include "framework/zxui/ui/layout/zx_visibility.h"

namespace zxui {
namespace {

// One slot: a run of children of its host, for which a hidden placeholder stands while there are
// none. Clients may free any of these views at any time.
class SlotRecord {
 public:
  SlotRecord(View& host, View& placeholder)
      : host_(host.AsWeak()), placeholder_(placeholder.AsWeak()) {}
  SlotRecord(const SlotRecord&) = delete;
  SlotRecord& operator=(const SlotRecord&) = delete;
  ~SlotRecord() {
    if (placeholder_ && !placeholder_->GetParentView()) ZXFree(placeholder_.get());
  }

  View* host() const { return host_.get(); }

  // The index among the host's children at which the slot begins; -1 when that is lost.
  int FindPosition() {
    if (!host_) return -1;
    std::erase_if(filled_, [this](const auto& view) { return !IsChildOfHost(view); });
    const base::WeakRef<View>& anchor = filled_.empty() ? placeholder_ : filled_.front();
    return IsChildOfHost(anchor) ? host_->GetChildren().IndexOf(anchor.get()) : -1;
  }

  // The index for the next view; -1 when the position is lost.
  int FindEnd() {
    const int position = FindPosition();
    return position < 0 ? -1 : position + static_cast<int>(filled_.size());
  }

  // `view` has been put at the end.
  void Add(const base::WeakRef<View>& view) {
    if (!IsChildOfHost(view)) return;
    filled_.push_back(view);
    if (placeholder_) placeholder_->Detach(true);
  }

  // A view has left the slot, which began at `position`.
  void OnViewTakenOut(int position) {
    const bool anchorless = FindPosition() < 0;
    if (anchorless && host_ && placeholder_) placeholder_->Attach(host(), position);
  }

 private:
  bool IsChildOfHost(const base::WeakRef<View>& view) const {
    return view && host_ && view->GetParentView() == host();
  }

  const base::WeakRef<View> host_;
  const base::WeakRef<View> placeholder_;  // owned while it is out of the tree
  std::vector<base::WeakRef<View>> filled_;
};

// The slots of one slot layout.
class SlotHost : public std::enable_shared_from_this<SlotHost> {
 public:
  void RegisterSlot(const std::string& name, View& host, View& placeholder) {
    slots_[name] = std::make_shared<SlotRecord>(host, placeholder);
    host.OnDetached([weak_self = weak_from_this(), name](View* detached) {
      if (const auto self = weak_self.lock()) self->Unregister(name, detached);
    });
  }

  // Shared, because working on a slot runs client code that may end it.
  std::shared_ptr<SlotRecord> Find(const std::string& name) const {
    const auto found = slots_.find(name);
    return found == slots_.end() ? nullptr : found->second;
  }

 private:
  void Unregister(const std::string& name, const View* host) {
    // The name may have been declared again in another view since.
    if (const auto record = Find(name); record && record->host() == host) slots_.erase(name);
  }

  std::unordered_map<std::string, std::shared_ptr<SlotRecord>> slots_;
};

class SlotControllerImpl : public SlotController {
 public:
  void Bind(std::weak_ptr<SlotHost> host) { host_ = std::move(host); }

  void Insert(const std::string& name, std::function<View*()> builder) override {
    const auto slot = FindSlot(name);
    if (!slot || !builder || slot->FindPosition() < 0) return;
    const Scope<View> scope(slot->host());
    View* view = builder();
    const int end = slot->FindEnd();
    if (!view || end < 0 || view->GetParentView() != slot->host()) return;
    view->MoveTo(end);
    slot->Add(view->AsWeak());
  }

  void Attach(const std::string& name, View* view) override {
    const auto slot = FindSlot(name);
    const int end = slot ? slot->FindEnd() : -1;
    if (!view || end < 0) return;
    const auto joining = view->AsWeak();
    const bool refused = view->GetParentView() != nullptr;
    view->Attach(slot->host(), end);
    if (!refused) slot->Add(joining);
  }

  void Detach(const std::string& name, View* view) override {
    const auto slot = FindSlot(name);
    const int position = slot ? slot->FindPosition() : -1;
    if (!view || position < 0) return;
    view->Detach(true);
    slot->OnViewTakenOut(position);
  }

 private:
  std::shared_ptr<SlotRecord> FindSlot(const std::string& name) const {
    const auto host = host_.lock();
    auto slot = host ? host->Find(name) : nullptr;
    if (!slot) KLOG(kError) << "slot not found: " << name;
    return slot;
  }

  std::weak_ptr<SlotHost> host_;
};

}  // namespace

std::shared_ptr<SlotController> SlotController::Create() {
  return std::make_shared<SlotControllerImpl>();
}

}  // namespace zxui

using namespace zxui;

View& ZXSlotLayout(std::shared_ptr<SlotController> controller, std::function<void()> content,
                   ZXEnvironmentObject environment) {
  const auto host = std::make_shared<SlotHost>();
  environment.Add(ZXEnvironmentItem::Of(host));
  if (auto* served = dynamic_cast<SlotControllerImpl*>(controller.get())) served->Bind(host);
  return ZXVirtualView(std::move(content), std::move(environment));
}

void ZXSlot(std::string name) {
  View* parent = Scope<View>::Current();
  const auto host = parent ? parent->EnvironmentGet<SlotHost>() : nullptr;
  if (!host) {
    KLOG(kError) << "slot outside a slot layout: " << name;
    return;
  }
  View& placeholder =
      ZXVisibility(false, VisibilityModifier().TagName(name).SemanticsName("ZXSlot"), {});
  host->RegisterSlot(name, *parent, placeholder);
}
