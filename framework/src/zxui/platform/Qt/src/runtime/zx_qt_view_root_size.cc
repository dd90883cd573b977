// A view root widget's size: the content's, and the hints it gives Qt's layouts.
#include <cstdint>
#include <optional>
#include <utility>

#include "base/scoped.h"
#include "framework/zxui/foundation/layout/zx_negotiation_mode.h"
#include "framework/zxui/foundation/view/zx_view_root.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"

namespace zxui {

// The tree tells its root the size of the content, which only matters when the content decides.
void ZXQtViewRoot::OnMeasure(ZXQtMeasureMode mode, const QSizeF& min, const QSizeF& max,
                             QSizeF& result) {
  if (!no_measured_cache_) {
    result = min;
    return;
  }
  // The resize must not start a pass inside the tree's own traversal.
  const base::ScopedValue measuring(measuring_, true);
  pinned_to_content_ = true;
  ZXQtAbstractView::OnMeasure(mode, min, max, result);
}

void ZXQtViewRoot::SetNoMeasuredCache(bool no_cache) {
  no_measured_cache_ = no_cache;
  if (no_cache || !std::exchange(pinned_to_content_, false)) return;
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

std::optional<ZXQtViewRoot::SizeHints> ZXQtViewRoot::ContentSizeHints() const {
  if (!view_root_ || destroyed_ || measuring_) return std::nullopt;
  // A client's callback may free the tree or delete this widget while it answers; nothing is
  // asked after that.
  const base::Lifetime::Scope alive(lifetime_);
  bool gone = false;
  // The other axis is left open, as a widget's own hints leave it.
  constexpr double kOpen = QWIDGETSIZE_MAX;
  const auto ask = [&](NegotiationMode mode, double size) {
    if (gone) return 0.0;
    const double answer = view_root_->NegotiateSize(mode, size);
    gone = !alive || !view_root_ || destroyed_;
    return answer;
  };
  const double natural_width = ask(NegotiationMode::kMaxWidth, kOpen);
  const double natural_height = ask(NegotiationMode::kMaxHeight, natural_width);
  const double least_width = ask(NegotiationMode::kMinWidth, kOpen);
  const double least_height = ask(NegotiationMode::kMinHeight, natural_width);
  if (gone) return std::nullopt;
  return SizeHints{.natural = {ToWidgetLength(natural_width), ToWidgetLength(natural_height)},
                   .minimum = {ToWidgetLength(least_width), ToWidgetLength(least_height)}};
}

uint32_t ZXQtViewRoot::ContentChangeCount() const {
  return view_root_ ? view_root_->ContentChangeCount() : 0;
}

bool ZXQtViewRoot::AskSizeHints() const {
  const base::Lifetime::Scope alive(lifetime_);
  const uint32_t changes = ContentChangeCount();
  std::optional<SizeHints> hints = ContentSizeHints();
  if (!alive) return false;
  hints_content_change_ = changes;
  if (!hints) {
    size_hints_.reset();
  } else if (size_hints_) {
    *size_hints_ = *hints;
  } else {
    size_hints_.reset(new SizeHints(*hints));
  }
  return true;
}

// A pass that no view asked for, such as one for a new size of the widget, or none at all, as for a
// change of colour, leaves them as they are.
void ZXQtViewRoot::RefreshSizeHints() {
  if (!size_hints_ || ContentChangeCount() == hints_content_change_) return;
  const SizeHints before = *size_hints_;
  if (AskSizeHints() && (!size_hints_ || *size_hints_ != before)) updateGeometry();
}

QSize ZXQtViewRoot::sizeHint() const {
  if (!size_hints_ && !AskSizeHints()) return {};
  if (size_hints_ && !size_hints_->natural.isEmpty()) return size_hints_->natural;
  return content_size_.isValid() ? content_size_ : SizeHint();
}

QSize ZXQtViewRoot::minimumSizeHint() const {
  if (!size_hints_ && !AskSizeHints()) return {};
  return size_hints_ ? size_hints_->minimum : QWidget::minimumSizeHint();
}

}  // namespace zxui
