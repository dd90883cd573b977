#include <QGraphicsDropShadowEffect>
#include <QPainterPath>
#include <QPointer>

#include "base/log.h"
#include "base/looper.h"
#include "framework/zxui/foundation/graphics/shape/zx_outline.h"
#include "framework/zxui/platform/Qt/zx_qt_content_view.h"
#include "framework/zxui/platform/Qt/zx_qt_view.h"
#include "framework/zxui/platform/Qt/zx_qt_view_factory.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_path.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_shadow_info.h"

namespace zxui {
namespace {

constexpr char kKind[] = "system.shadow";
constexpr double kElevationPerOffset = 3;

// Makes the view root around it cast a drop shadow.
class ZXQtShadow final : public ZXQtContentView, public ZXQtView {
 public:
  ZXQtShadow() : ZXQtView(kKind) {
    NameByAddress(this, "ZXQtShadow");
    RegisterSetter("shadow_outline", [this](const Variant* value) {
      const auto* outline = value->IsRawPointer()
                                ? static_cast<const OutlineData*>(value->AsRawPointer())
                                : value->AsShared<OutlineData>().get();
      if (outline) Change(outline_, ZXQtPath::BuildPath(*outline));
    });
    RegisterSetter("shadow_elevation",
                   [this](const Variant* value) { Change(elevation_, value->AsDouble()); });
    RegisterSetter("spot_shadow_color", [this](const Variant* value) {
      Change(color_, QColor::fromRgba(value->AsUint32()));
    });
  }

 private:
  template <typename T>
  void Change(T& field, const T& value) {
    if (std::exchange(field, value) != value) UpdateShadowParams();
  }

  void UpdateShadowParams() {
    base::threading::LooperThread::MainLooper()->Post([self = QPointer(this)] {
      if (self) self->InstallEffect();
    });
  }

  void InstallEffect() {
    ZXQtViewRoot* root = ZXQtViewRoot::Enclosing(this);
    if (!root) KLOG(kError) << "root not found, please check!";
    if (!root || !(elevation_ > 0)) return;

    const double elevation = devicePixelRatio() * elevation_;
    auto* effect = new QGraphicsDropShadowEffect(root);
    effect->setBlurRadius(elevation * kShadowBlurPerElevation);
    effect->setOffset(0, elevation / kElevationPerOffset);
    effect->setColor(color_);
    root->setGraphicsEffect(effect);
  }

  double elevation_ = 4;
  QPainterPath outline_;  // The effect follows what the root paints, not this.
  QColor color_{0, 0, 0, 41};
};

const bool kRegistered = RegisterQtViewKind<ZXQtShadow>(kKind);

}  // namespace
}  // namespace zxui
