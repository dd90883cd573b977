#include "framework/zxui/ui/input/zx_tap_region.h"

#include <memory>
#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/view/zx_virtual_view.h"
#include "zxui/foundation/interaction/zx_call_copy.h"
#include "zxui/ui/input/tap_region_registry.h"

namespace zxui {
namespace {

class TapRegionSurfacePointerInputFilter final : public PointerInputFilter {
 public:
  explicit TapRegionSurfacePointerInputFilter(std::shared_ptr<TapRegionRegistry> registry)
      : registry_(std::move(registry)) {}

  void OnHit(uint64_t /*pointer_id*/) override { registry_->ClearHits(); }

  void OnPointerInput(PointerEvent& event, PointerEventPass pass, const ZXPSize&) override {
    if (pass == PointerEventPass::Initial && event.AnyPointersChangedToPressed()) {
      registry_->HandlePointerEvent(event);
    }
  }

 private:
  const std::shared_ptr<TapRegionRegistry> registry_;
};

struct TapRegionViewHitPointerFilter final : PointerInputFilter {
  void OnHit(uint64_t /*pointer_id*/) override {
    if (on_hit) on_hit();
  }
  void OnPointerInput(PointerEvent&, PointerEventPass, const ZXPSize&) override {}

  std::function<void()> on_hit;
};

}  // namespace

// Is registered while it is mounted below a surface and enabled.
class TapRegionView final : public VirtualView, public TapRegion {
 public:
  TapRegionView(ZXTapRegionArgs args, std::function<void()> content)
      : VirtualView(std::move(args.modifier), std::move(content), std::move(args.env)),
        enable_(std::move(args.enable)),
        consume_(std::move(args.consume_outside_tap_events)),
        group_(std::move(args.group_id)),
        on_tap_inside_(ShareCaptures(std::move(args.on_tap_inside))),
        on_tap_outside_(ShareCaptures(std::move(args.on_tap_outside))) {}

  ~TapRegionView() override {
    if (!registered_) return;
    Unregister();
    KLOG(kError) << this << " tap region  view does not unregister";
  }

  void ReportHit() {
    if (registry_) registry_->RecordHit(this);
  }

  std::string GroupKey() const override { return group_.SnapshotValue(); }
  std::string DiagnosticsInfo() const override { return GetDiagnosticsInfo(); }

  void OnTapInside(PointerEvent& event) override { CallCopy(on_tap_inside_, event); }

  bool OnTapOutside(PointerEvent& event) override {
    const bool consume = on_tap_outside_ && consume_.SnapshotValue();
    CallCopy(on_tap_outside_, event);
    return consume;
  }

 private:
  void OnMount() override {
    VirtualView::OnMount();
    registry_ = EnvironmentGet<TapRegionRegistry>();
    if (enable_.SnapshotValue()) Register();
    enable_.AsObserver([this](bool enable) { enable ? Register() : Unregister(); },
                       /*notify_now=*/false);
  }

  void OnUnmount() override {
    VirtualView::OnUnmount();
    Unregister();
    enable_.UnObserve();
    registry_.reset();
  }

  // Outside every surface there is no registry, and nothing registers.
  void Register() {
    if (!enable_.SnapshotValue()) {
      KLOG(kWarning) << "enable value is false,Register failed";
      return;
    }
    if (!registry_ || registered_) return;
    registry_->RegisterTapRegion(this);
    registered_ = true;
  }

  void Unregister() {
    if (!registered_) {
      KLOG(kWarning) << "registered_ value is false,the tap region view was already unregistered";
      return;
    }
    if (!registry_) return;
    registry_->UnRegisterTapRegion(this);
    registered_ = false;
  }

  ZXValue<bool> enable_;
  const ZXValue<bool> consume_;
  const ZXValue<std::string> group_;
  const std::function<void(PointerEvent&)> on_tap_inside_;
  const std::function<void(PointerEvent&)> on_tap_outside_;
  std::shared_ptr<TapRegionRegistry> registry_;
  bool registered_ = false;
};

}  // namespace zxui

using namespace zxui;

View& ZXTapRegionSurface(TapRegionSurfaceArgs args, std::function<void()> content) {
  const auto registry = std::make_shared<TapRegionRegistry>();
  args.env.Add(ZXEnvironmentItem::Of(registry));
  const auto filter = std::make_shared<TapRegionSurfacePointerInputFilter>(registry);
  return ZXMake<VirtualView>(std::move(args.modifier).OnPointerInput("ZXTapRegionSurface", filter),
                             std::move(content), std::move(args.env));
}

View& ZXTapRegionSurface(std::function<void()> content, ZXEnvironmentObject env) {
  return ZXTapRegionSurface({.env = std::move(env)}, std::move(content));
}

View& ZXTapRegion(ZXTapRegionArgs args, std::function<void()> content) {
  const auto filter = std::make_shared<TapRegionViewHitPointerFilter>();
  args.modifier = std::move(args.modifier).OnPointerInput("ZXTapRegion", filter);
  auto& view = ZXMake<TapRegionView>(std::move(args), std::move(content));
  filter->on_hit = [&view, alive = view.AsWeak()] {
    if (alive) view.ReportHit();
  };
  return view;
}
