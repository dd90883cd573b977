#include <algorithm>

#include "framework/zxui/platform/Qt/zx_qt_content_view.h"
#include "framework/zxui/platform/Qt/zx_qt_view.h"
#include "framework/zxui/platform/Qt/zx_qt_view_factory.h"

namespace zxui {
namespace {

constexpr char kKind[] = "system.hover_tip";

// Carries a tool tip, and the hints that a host's own tool tip window reads from its properties.
// The tip's "brightness" has no effect here.
class ZXQtHoverTipContainer final : public ZXQtContentView, public ZXQtOperationSupportView {
 public:
  ZXQtHoverTipContainer() : ZXQtOperationSupportView(kKind) {
    NameByAddress(this, "ZXQtHoverTipContainer");
    RegisterSetter("content", [this](const Variant* value) { SetTooltip(value); });
    RegisterSetter("tips_max_width", [this](const Variant* value) {
      const double width = qBound<double>(-QWIDGETSIZE_MAX, value->AsDouble(), QWIDGETSIZE_MAX);
      setProperty("tips_max_width", static_cast<int>(width));
    });
    RegisterSetter("word_wrap", [this](const Variant* value) {
      setProperty("disable_tooltips_word_wrap", !value->AsBoolean());
    });
  }
};

const bool kRegistered = RegisterQtViewKind<ZXQtHoverTipContainer>(kKind);

}  // namespace
}  // namespace zxui
