#include "zxui/platform/Qt/src/window/zx_qt_window_style_helper.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QLayout>
#include <QMouseEvent>
#include <QWindow>

#include "framework/zxui/platform/Qt/zx_qt_window_host.h"
#include "zxui/platform/Qt/src/util/zx_qt_objects.h"
#include "zxui/platform/Qt/src/window/zx_qt_draggable_area.h"

namespace zxui {
namespace {

constexpr int kResizeBand = 6;

struct ResizeZone {
  Qt::Edges edges;
  // A corner is looked for a band's width further in, where it is easier to hit.
  QPoint shift;
  Qt::CursorShape cursor;
};

constexpr ResizeZone kResizeZones[] = {
    {Qt::TopEdge | Qt::LeftEdge, {-kResizeBand, -kResizeBand}, Qt::SizeFDiagCursor},
    {Qt::BottomEdge | Qt::RightEdge, {kResizeBand, kResizeBand}, Qt::SizeFDiagCursor},
    {Qt::TopEdge | Qt::RightEdge, {kResizeBand, -kResizeBand}, Qt::SizeBDiagCursor},
    {Qt::BottomEdge | Qt::LeftEdge, {-kResizeBand, kResizeBand}, Qt::SizeBDiagCursor},
    {Qt::LeftEdge, {}, Qt::SizeHorCursor},
    {Qt::RightEdge, {}, Qt::SizeHorCursor},
    {Qt::TopEdge, {}, Qt::SizeVerCursor},
    {Qt::BottomEdge, {}, Qt::SizeVerCursor},
};

bool InLeadingBand(int at, int margin) {
  return margin - kResizeBand < at && at <= std::max(margin, kResizeBand);
}

// The mirror of the leading band. Beyond the widget it matters only to the corner test, whose
// shifted point lies there for the outermost pixels of a window without a margin.
bool InTrailingBand(int at, int margin, int length) {
  return length - std::max(margin, kResizeBand) <= at && at < length - margin + kResizeBand;
}

}  // namespace

ZXQtWindowStyleHelper::ZXQtWindowStyleHelper(QWidget* widget) : widget_(widget) {
  widget_->installEventFilter(this);
  SetShadowMargin({});
}

bool ZXQtWindowStyleHelper::HasButton(const Button& button) const {
  const QVariant has = widget_->property(button.property);
  return !has.isValid() || has.toBool();
}

void ZXQtWindowStyleHelper::SetHasButton(const Button& button, bool has) {
  SetFlagBeforeCreation(button.hint, has);
  widget_->setProperty(button.property, has);
}

void ZXQtWindowStyleHelper::SetWindowResizable(bool resizable) {
  SetFlagBeforeCreation(Qt::MSWindowsFixedSizeDialogHint, !resizable);
  resizable_ = resizable;
}

// Qt would hide an existing native window to change its flags.
void ZXQtWindowStyleHelper::SetFlagBeforeCreation(Qt::WindowType flag, bool on) {
  if (widget_->effectiveWinId() == 0) widget_->setWindowFlag(flag, on);
}

void ZXQtWindowStyleHelper::SetShadowMargin(const QMargins& margin) {
  shadow_margin_ = margin;
  widget_->layout()->setContentsMargins(CurrentShadowMargin());
}

QMargins ZXQtWindowStyleHelper::CurrentShadowMargin() const {
  return widget_->isMaximized() || widget_->isFullScreen() ? QMargins() : shadow_margin_;
}

bool ZXQtWindowStyleHelper::HitsEdges(const QPoint& point, Qt::Edges edges) const {
  Qt::Edges hit;
  hit.setFlag(Qt::LeftEdge, InLeadingBand(point.x(), shadow_margin_.left()));
  hit.setFlag(Qt::TopEdge, InLeadingBand(point.y(), shadow_margin_.top()));
  hit.setFlag(Qt::RightEdge, InTrailingBand(point.x(), shadow_margin_.right(), widget_->width()));
  hit.setFlag(Qt::BottomEdge,
              InTrailingBand(point.y(), shadow_margin_.bottom(), widget_->height()));
  return hit.testFlags(edges);
}

Qt::Edges ZXQtWindowStyleHelper::ResizeEdgesAt(const QPoint& point) const {
  if (!resizable_ || widget_->windowHandle()->visibility() != QWindow::Windowed) return {};
  for (const ResizeZone& zone : kResizeZones) {
    if (HitsEdges(point + zone.shift, zone.edges)) return zone.edges;
  }
  return {};
}

void ZXQtWindowStyleHelper::UpdateCursor(Qt::Edges edges) {
  const bool was_overridden = std::exchange(cursor_overridden_, edges != 0);
  if (cursor_overridden_) {
    const Qt::CursorShape shape =
        std::ranges::find(kResizeZones, edges, &ResizeZone::edges)->cursor;
    widget_->setCursor(shape);
    // Part of the band lies over the content, whose own cursor would win.
    widget_->windowHandle()->setCursor(shape);
  } else if (was_overridden) {
    widget_->unsetCursor();
  }
}

// The native window sees a mouse event before any widget does. An area sees only the presses that
// the view tree has not consumed.
bool ZXQtWindowStyleHelper::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget_) {
    if (event->type() == QEvent::WinIdChange && widget_->windowHandle()) {
      widget_->windowHandle()->installEventFilter(this);
    } else if (event->type() == QEvent::WindowStateChange) {
      SetShadowMargin(shadow_margin_);
      widget_->update();
    }
    return false;
  }
  if (!IsMouseEvent(*event)) return false;
  const auto& mouse = static_cast<const QMouseEvent&>(*event);
  if (auto* area = dynamic_cast<ZXQtDraggableArea*>(watched)) return HandleAreaPress(*area, mouse);
  if (mouse.type() == QEvent::MouseMove) return HandleWindowMove(mouse);
  if (mouse.button() != Qt::LeftButton) return false;
  pressed_draggable_area_.clear();
  drag_.reset();
  return mouse.type() == QEvent::MouseButtonPress && HandleWindowPress(mouse);
}

bool ZXQtWindowStyleHelper::HandleWindowPress(const QMouseEvent& event) {
  const QPoint point = event.scenePosition().toPoint();
  if (const Qt::Edges edges = ResizeEdgesAt(point)) {
    drag_ = {
        edges, event.globalPosition().toPoint(), widget_->pos(), {widget_->pos(), SizeToKeep()}};
    return true;
  }
  for (QWidget* hit = widget_->childAt(point); hit && hit != widget_; hit = hit->parentWidget()) {
    if (dynamic_cast<ZXQtDraggableArea*>(hit)) hit->installEventFilter(this);
  }
  return false;
}

bool ZXQtWindowStyleHelper::HandleAreaPress(ZXQtDraggableArea& area, const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return false;
  if (event.type() == QEvent::MouseButtonPress && (resizable_ || area.IsTitlebarLike())) {
    pressed_draggable_area_ = &area;
    press_on_screen_ = event.globalPosition().toPoint();
  }
  if (event.type() != QEvent::MouseButtonDblClick || !area.IsTitlebarLike()) return false;
  if (widget_->isMaximized()) {
    widget_->showNormal();
  } else if (resizable_ && HasButton(kMaximizeButton) && !widget_->isFullScreen()) {
    widget_->showMaximized();
  }
  return true;
}

bool ZXQtWindowStyleHelper::HandleWindowMove(const QMouseEvent& event) {
  const bool dragging = event.buttons().testFlag(Qt::LeftButton);
  if (drag_ && dragging) {
    FollowPointer(event);
    return true;
  }
  drag_.reset();
  UpdateCursor(ResizeEdgesAt(event.scenePosition().toPoint()));
  const bool pressed_area = std::exchange(pressed_draggable_area_, nullptr);
  if (!pressed_area || !dragging) return false;
  drag_ = {{}, press_on_screen_, widget_->pos(), {widget_->pos(), SizeToKeep()}};
  FollowPointer(event);
  return true;
}

// The window manager's own move and resize, which Qt can ask for, would begin where the pointer is
// when it takes over rather than where the button went down, and some window managers offer none.
void ZXQtWindowStyleHelper::FollowPointer(const QMouseEvent& event) {
  const QPoint moved = event.globalPosition().toPoint() - drag_->press_on_screen;
  if (drag_->edges) {
    widget_->setGeometry(ResizedGeometry(moved));
  } else {
    widget_->setGeometry({drag_->position + moved, drag_->geometry.size()});
  }
}

// A host's size as it was given, where Qt has rounded it; Qt's own would lose a unit at every step
// at a fractional scale.
QSize ZXQtWindowStyleHelper::SizeToKeep() const {
  const auto* host = qobject_cast<const ZXQtWindowHost*>(widget_);
  return host ? host->GetWindowSize() : widget_->size();
}

// The edges that are dragged follow the pointer as far as the window's size limits let them.
QRect ZXQtWindowStyleHelper::ResizedGeometry(const QPoint& moved) const {
  const QRect& from = drag_->geometry;
  const QSize min = widget_->minimumSize();
  const QSize max = widget_->maximumSize();
  QRect to = from;
  if (drag_->edges.testFlag(Qt::LeftEdge)) {
    to.setLeft(std::clamp(from.left() + moved.x(), from.right() + 1 - max.width(),
                          from.right() + 1 - min.width()));
  } else if (drag_->edges.testFlag(Qt::RightEdge)) {
    to.setRight(std::clamp(from.right() + moved.x(), from.left() - 1 + min.width(),
                           from.left() - 1 + max.width()));
  }
  if (drag_->edges.testFlag(Qt::TopEdge)) {
    to.setTop(std::clamp(from.top() + moved.y(), from.bottom() + 1 - max.height(),
                         from.bottom() + 1 - min.height()));
  } else if (drag_->edges.testFlag(Qt::BottomEdge)) {
    to.setBottom(std::clamp(from.bottom() + moved.y(), from.top() - 1 + min.height(),
                            from.top() - 1 + max.height()));
  }
  return to;
}

}  // namespace zxui
