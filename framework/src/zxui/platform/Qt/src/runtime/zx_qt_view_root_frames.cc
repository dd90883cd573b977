// The frame loop of a view root widget: pacing frames, layout passes and post-frame callbacks.
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include <QCoreApplication>

#include "base/scoped.h"
#include "base/time.h"
#include "framework/zxui/foundation/graphics/geometry/zx_constraints.h"
#include "framework/zxui/foundation/view/zx_view_root.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_root.h"
#include "zxui/platform/Qt/src/util/zx_qt_aligned_position_controller.h"

namespace zxui {
namespace {

constexpr int64_t kFrameIntervalMs = 16;

}  // namespace

void ZXQtViewRoot::RequestFrame() {
  if (destroyed_ || frame_requested_ || frame_task_.IsPending()) return;
  const int64_t elapsed = last_frame_ms_ != std::numeric_limits<int64_t>::min()
                              ? util::time::GetTickTimestampMsec() - last_frame_ms_
                              : kFrameIntervalMs;
  if (elapsed < 0 || elapsed >= kFrameIntervalMs) {
    frame_requested_ = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest));
    return;
  }
  frame_task_.Post(
      [this] {
        frame_requested_ = true;
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(this, &request);
      },
      kFrameIntervalMs - elapsed);
}

void ZXQtViewRoot::RequestMeasureAndLayout() {
  if (std::exchange(layout_requested_, true)) return;
  QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

void ZXQtViewRoot::RequestPostFrame() {
  if (post_frame_ != PostFrame::kNone) return;
  post_frame_ = PostFrame::kRequested;
  if (isVisible() && updatesEnabled()) {
    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest));
  }
  if (!HasNextMeasure()) RequestMeasureAndLayout();
}

bool ZXQtViewRoot::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) {
    if (!LayOutAndPaint()) return true;
  } else if (event->type() == QEvent::UpdateRequest && (frame_requested_ || layout_requested_)) {
    // A frame or a pass may be due first, though none is when a pass has just asked for its paint.
    const QPointer<ZXQtViewRoot> self(this);
    DoFrame();
    if (!self) return true;
    MeasureAndLayout(/*only_if_needed=*/true);
    if (!self) return true;
  }
  const bool handled = QWidget::event(event);
  // This widget's own request has Qt paint the window, which is over now.
  if (event->type() == QEvent::UpdateRequest && post_frame_ == PostFrame::kAfterPaint &&
      !RunPostFrameAfterPaint()) {
    return handled;
  }
  switch (event->type()) {
    case QEvent::PaletteChange:
      window_brush_ = WindowBrush::kUnknown;
      [[fallthrough]];
    case QEvent::ParentChange:
    case QEvent::StyleChange:
      UpdateOpaqueness();
      break;
    default:
      break;
  }
  return handled;
}

void ZXQtViewRoot::DoFrame() {
  if (destroyed_ || !std::exchange(frame_requested_, false)) return;
  last_frame_ms_ = util::time::GetTickTimestampMsec();
  InvokeOnFrame();
}

// The callbacks follow a layout pass, and the paint that it causes, if any.
void ZXQtViewRoot::DoPostFrame() {
  if (!IsPostFrameDue()) return;
  post_frame_ = PostFrame::kNone;
  InvokeOnPostFrame();
}

// Qt goes on painting the window once a paint event returns, and would find the widget gone if a
// callback deleted it there. The callbacks run when the paint is over: where this widget started
// it, as soon as it returns, and otherwise in an event of their own.
void ZXQtViewRoot::PostFrameAfterPaint() {
  if (std::exchange(post_frame_, PostFrame::kAfterPaint) == PostFrame::kAfterPaint) return;
  QMetaObject::invokeMethod(
      this, [this] { RunPostFrameAfterPaint(); }, Qt::QueuedConnection);
}

bool ZXQtViewRoot::RunPostFrameAfterPaint() {
  if (post_frame_ != PostFrame::kAfterPaint) return true;
  post_frame_ = PostFrame::kLaidOut;
  const base::Lifetime::Scope alive(lifetime_);
  DoPostFrame();
  return static_cast<bool>(alive);
}

// A change paints in the same turn of the event loop as its pass, not after Qt's own request.
bool ZXQtViewRoot::LayOutAndPaint() {
  if (!layout_requested_) return true;
  const base::Lifetime::Scope alive(lifetime_);
  PaintingPass pass{.outer = painting_pass_, .pixel_ratio = devicePixelRatioF()};
  painting_pass_ = &pass;
  MeasureAndLayout(/*only_if_needed=*/true);
  if (!alive) return false;
  // What its paint marks is another pass's, or Qt's.
  pass.laying_out = false;
  if (const QRegion region = std::move(pass.repaint); !region.isEmpty()) repaint(region);
  if (!alive) return false;
  painting_pass_ = pass.outer;
  return post_frame_ != PostFrame::kAfterPaint || RunPostFrameAfterPaint();
}

// An inner pass that paints takes over the marks, and gives them back once it paints itself.
QRegion* ZXQtViewRoot::PassRepaint() {
  for (PaintingPass* pass = painting_pass_; pass; pass = pass->outer) {
    if (pass->laying_out) return &pass->repaint;
  }
  return nullptr;
}

double ZXQtViewRoot::PixelRatio() const {
  return painting_pass_ ? painting_pass_->pixel_ratio : devicePixelRatioF();
}

void ZXQtViewRoot::OnMeasureAndLayout() {
  if (destroyed_) return;
  if (measuring_) return RequestMeasureAndLayout();

  measuring_ = true;
  layout_requested_ = false;
  if (!repaint_with_pass_.isEmpty()) TakeRepaintWithPass();
  // A callback of the pass may delete this widget.
  const base::Lifetime::Scope alive(lifetime_);
  const QSize least = MinContentSize();
  const QSize most = MaxContentSize();
  const ZXPSize size = InvokeOnMeasureAndLayout(
      Constraints(least.width(), most.width(), least.height(), most.height()));
  if (!alive) return;
  DoContentSizeChanged(size);
  measured_ = true;
  measuring_ = false;
  UpdateOpaqueness();
  RefreshSizeHints();
  if (!alive) return;
  if (post_frame_ == PostFrame::kRequested) post_frame_ = PostFrame::kLaidOut;
  // A request made during the pass may have had its event taken by a nested event loop.
  if (std::exchange(layout_requested_, false)) RequestMeasureAndLayout();
  position_controller_->TryAdjust();
  DoPostFrame();
}

void ZXQtViewRoot::DoContentSizeChanged(const ZXPSize& content) {
  const QSize size(ToWidgetLength(content.width), ToWidgetLength(content.height));
  if (std::exchange(content_size_, size) == size) return;
  updateGeometry();
  if (no_measured_cache_) NotifyContentSizeChanged();
}

// In a pass that paints, what was marked before it moves with any pixels that it scrolls.
void ZXQtViewRoot::TakeRepaintWithPass() {
  const QRegion region = std::exchange(repaint_with_pass_, {});
  if (QRegion* repaint = PassRepaint()) {
    *repaint += region;
  } else {
    AskQtToPaint(region);
  }
}

void ZXQtViewRoot::resizeEvent(QResizeEvent*) {
  layers_cover_known_ = false;
  const QPointer<ZXQtViewRoot> self(this);
  const bool was_resizing = std::exchange(in_resize_event_, true);
  if (ShouldIgnoreScale()) ReportScale(/*notify_window=*/true);
  if (!self) return;
  // The size just given bounds the pass even if it is the first, unless the content decides.
  if (!no_measured_cache_ && !resize_to_content_) measured_ = true;
  OnMeasureAndLayout();
  if (!self) return;

  if (resize_to_content_ && content_size_.isValid() && size() != content_size_) {
    resize(content_size_);
  } else {
    position_controller_->OnResized();
    position_controller_->TryAdjust();
  }
  if (self) in_resize_event_ = was_resizing;
}

}  // namespace zxui
