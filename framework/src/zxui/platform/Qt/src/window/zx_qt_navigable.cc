/*
 * Sizes and places a top-level window for the view root attached to it. Events from the view root
 * enter at HandleViewRootEvent, which leads to AdjustWindowSize or AdjustWindowPosition; a size
 * adjustment goes on to the position, since centring and alignment depend on the size. The view
 * root's sizes are those of the content, so the shadow is added for window limits and taken off
 * for alignment. Resizing and moving can run client code that destroys the view root, hence the
 * guarded pointers that are tested again after such calls.
 */
#include "framework/zxui/platform/Qt/zx_qt_navigable.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <QEvent>
#include <QScreen>
#include <QWindow>

#include "base/log.h"
#include "base/scoped.h"
#include "framework/zxui/platform/Qt/zx_qt_screen_helper.h"
#include "zxui/platform/Qt/src/window/zx_qt_window_geometry.h"

namespace zxui {
namespace {

std::string ToText(const QPoint& point) {
  return std::to_string(point.x()) + "," + std::to_string(point.y());
}

std::string ToText(const QSize& size) {
  return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

QRect ScreenRect(bool primary, bool with_system_ui) {
  using Screens = ZXQtScreenHelper;
  if (primary) {
    return with_system_ui ? Screens::GetPrimaryScreenRect()
                          : Screens::GetPrimaryScreenAvailableRect();
  }
  return with_system_ui ? Screens::GetCurrentScreenRect()
                        : Screens::GetCurrentScreenAvailableRect();
}

// Where a parent's content is on the screen; nothing unless the parent is showing.
std::optional<QRect> ContentRectOf(const QWidget* parent) {
  // Without a value, the callers fall back to a screen rectangle, so a hidden or minimized parent
  // does not pull its child to a place where nothing is seen.
  if (!parent || !parent->isVisible() || parent->isMinimized()) return std::nullopt;
  const QRect whole(parent->mapToGlobal(QPoint()), parent->size());
  const auto* navigable = dynamic_cast<const ZXQtNavigable*>(parent);
  if (!navigable) return whole;
  const QWidget* root = navigable->GetZXViewRoot();
  if (!root) return whole - navigable->ShadowMargin();
  return QRect(root->mapToGlobal(QPoint()),
               whole.size() - QSize(navigable->ShadowWidth(), navigable->ShadowHeight()));
}

// A window taller than its screen's work area would open with its title bar above the top edge.
// One that is not yet shown is on the screen where it is going to be centred, and the window
// manager tells the size of its frame only once it is shown.
QSize FittedIntoScreen(const QWidget* window, const QSize& content, const QSize& shadow,
                       const QSize& min) {
  const QRect area = window->isVisible() && window->screen()
                         ? window->screen()->availableGeometry()
                         : ZXQtScreenHelper::GetCurrentScreenAvailableRect();
  if (area.isEmpty() || !content.isValid()) return content;
  const QSize frame = window->frameGeometry().size() - window->size();
  // For a work area of 1920x1040, a frame that adds 16x39 and no shadow, content of 800x1200 comes
  // out as 800x1001. The minimum is applied last and so wins: a minimum of 300x1100 makes it
  // 800x1100, more than the screen holds.
  const QSize fitted = content.boundedTo(area.size() - frame - shadow);
  return min.isValid() ? fitted.expandedTo(min) : fitted;
}

bool IsFramed(const QWidget* window) { return window->frameGeometry().size() != window->size(); }

// The frame comes without an event of its own. The window's position need not change, but its
// first paint or activation follows.
bool MayFollowTheFrame(QEvent::Type type) {
  switch (type) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::ActivationChange:
      return true;
    default:
      return false;
  }
}

// Calls `framed` once, at the first event of `window` that finds the window manager's frame
// around it, unless the window is maximized, minimized or made full screen first: the window
// manager may tell of the frame between a state of no such kind and the one asked for, and a
// window in such a state is not for fitting. Dies with the window.
class FrameWatcher final : public QObject {
 public:
  FrameWatcher(QWidget* window, std::function<void()> framed)
      : QObject(window), window_(window), framed_(std::move(framed)) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    if (event->type() == QEvent::WindowStateChange && window_->windowState() != Qt::WindowNoState) {
      Stop();
    } else if (MayFollowTheFrame(event->type()) && IsFramed(window_)) {
      // Stopping first and emptying the member keeps the events of the callback's own resize and
      // move from calling it a second time. The callable is moved to a local, so that it outlives
      // this watcher if the window is destroyed meanwhile.
      Stop();
      if (const auto framed = std::exchange(framed_, nullptr)) framed();
    }
    return false;
  }

 private:
  void Stop() {
    window_->removeEventFilter(this);
    // Deferred, because the caller is still running inside this object's eventFilter.
    deleteLater();
  }

  QWidget* const window_;
  std::function<void()> framed_;
};

// The geometry leaves out the frame. A window of 800x600 in a work area of 1920x1040 at the origin
// gets its corner at (560, 220). Before the native window exists, the widget is not moved and the
// place is merely returned.
QPoint CenterOnCurrentScreen(QWidget* window) {
  QRect geometry = window->geometry();
  geometry.moveCenter(ZXQtScreenHelper::GetCurrentScreenAvailableRect().center());
  if (window->windowHandle()) window->move(geometry.topLeft());
  return geometry.topLeft();
}

}  // namespace

ZXQtNavigable::~ZXQtNavigable() = default;

void ZXQtNavigable::FixWindowPosition(QPoint) {}

void ZXQtNavigable::OnWindowPositionAdjusted(const QPoint&, const QPoint&) {}

void ZXQtNavigable::SetZXViewRoot(ZXQtViewRoot* view_root) {
  if (view_root_) {
    KLOG(kError) << "this nav is already attached to a zx view root!";
    return;
  }
  view_root_ = view_root;
}

void ZXQtNavigable::ResetZXViewRoot() {
  view_root_.clear();
  // The next root is placed as if the window were new, and a ratio of 0 stands for not known, so
  // its first placement cannot be taken for a change of ratio.
  initial_position_pending_ = true;
  last_device_pixel_ratio_ = 0;
  syncing_native_geometry_ = false;
}

void ZXQtNavigable::WillDestroy() {
  if (view_root_) view_root_->WillDestroy();
}

void ZXQtNavigable::HandleViewRootEvent(ZXQTViewRootEvent* event, QWidget* window) {
  const Variant params = event->GetParams() ? *event->GetParams() : Variant();
  const auto attached = reinterpret_cast<uint64_t>(view_root_.data());
  // An event that names a view root counts when that is the attached one; with none attached, a
  // named event is dropped too. An event without the name goes through.
  if (params.Has("view_root") && (!attached || params.GetUint64("view_root") != attached)) return;

  switch (event->event_type()) {
    case ViewRootEventType::kContentSizeChanged:
    case ViewRootEventType::kResizabilityChanged:
    case ViewRootEventType::kAdjustSize:
      if (window->windowState() == Qt::WindowNoState) AdjustWindowSize(window);
      break;
    case ViewRootEventType::kAdjustPosition:
      AdjustWindowPosition(window, /*force=*/true, params.GetBoolean("screen_metrics_changed"));
      break;
    case ViewRootEventType::kMovabilityChanged:
      if (view_root_) SetWindowMovableByDrag(view_root_->Movable());
      break;
    case ViewRootEventType::kBrightnessChanged:
      break;
  }
}

// The view tree's callbacks run inside a resize, and may destroy the view root.
void ZXQtNavigable::AdjustWindowSize(QWidget* window) {
  if (!view_root_) {
    KLOG(kInfo) << "no zx qt view root attached to this nav!";
    return;
  }
  const QPointer<ZXQtViewRoot> root = view_root_;
  QSize size = ChooseContentSize();
  if (root) size = FittedIntoScreen(window, size, ShadowExtents(), root->MinSize());
  // The limits go before the resize, because Qt bounds a resize to them: a size fixed earlier
  // would otherwise hold the window back. This step also reads IsWindowResizable, so it has to run
  // before SetWindowResizable below replaces the old answer.
  if (root) ApplySizeLimits(window, size);
  if (root && size.isValid()) ResizeWindow(size.width(), size.height());
  if (!root) return;

  const bool resizable = root->Resizable();
  if (resizable != IsWindowResizable() &&
      WindowFlags::FromBits(root->InitWindowFlags()).Has(WindowFlag::kUseNativeState)) {
    SetWindowUseNativeState(true, resizable);
  }
  SetWindowResizable(resizable);
  AdjustWindowPosition(window, /*force=*/false, /*clamp_into_screen=*/false);
  RefitWhenFramed(window);
}

// Only the first show can lack the frame; a window that is framed already was fitted with it.
void ZXQtNavigable::RefitWhenFramed(QWidget* window) {
  const bool frameless = window->windowFlags().testFlag(Qt::FramelessWindowHint);
  // The exchange comes last in the test, so refit_pending_ is set just when a watcher is about to
  // be made, and later calls make no second one.
  if (frameless || !window->isWindow() || IsFramed(window) || std::exchange(refit_pending_, true))
    return;
  new FrameWatcher(window, [this, window] {
    if (!view_root_ || window->windowState() != Qt::WindowNoState) return;
    // The first fitting may have counted a frame of no size. In a work area 1040 high, a window of
    // 1040 passed then, and shrinks to 1001 once a title bar of 39 is known.
    const QSize size = WindowSize();
    const QSize fitted = FittedIntoScreen(window, size, ShadowExtents(), view_root_->MinSize());
    if (fitted.isValid() && fitted != size) ResizeWindow(fitted.width(), fitted.height());
    FitFrameIntoScreen(window);
  });
}

// Moves the window, frame and all, into its screen's work area, as far as it fits there.
void ZXQtNavigable::FitFrameIntoScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect frame = window->frameGeometry();
  // With an area from 0 to 1919 and a frame 816 wide at 1500, the limit is 1919 - 816 + 1 = 1104,
  // and the window moves there. For a frame larger than the area, std::max keeps the bounds in the
  // order that std::clamp requires, and the frame lands on the area's top left corner.
  const QPoint inside(std::clamp(frame.left(), area.left(),
                                 std::max(area.left(), area.right() - frame.width() + 1)),
                      std::clamp(frame.top(), area.top(),
                                 std::max(area.top(), area.bottom() - frame.height() + 1)));
  if (inside != frame.topLeft()) window->move(inside);
}

// A content size already known beats the hint, and the layout runs when neither is valid.
// AdjustSize may destroy the root, hence the test after it; the caller must have made sure that
// there is a root to start with.
QSize ZXQtNavigable::ChooseContentSize() {
  const QPointer<ZXQtViewRoot> root = view_root_;
  if (root->ContentSize().isValid()) return root->ContentSize();
  if (root->SizeHint().isValid()) return root->SizeHint();
  root->AdjustSize();
  return root ? root->ContentSize() : QSize();
}

void ZXQtNavigable::ApplySizeLimits(QWidget* window, const QSize& content_size) {
  const auto with_shadow = [shadow = ShadowExtents()](const QSize& size) {
    // Bounding before the addition keeps the sum within kLargestWidget. With a shadow of 20x20, a
    // limit of 400x300 becomes 420x320, and one of kLargestWidget stays as it is.
    return size.boundedTo(kLargestWidget - shadow) + shadow;
  };
  if (!view_root_->Resizable()) {
    if (content_size.isValid()) window->setFixedSize(with_shadow(content_size));
    return;
  }
  // The limits that fixed the size must not outlast that.
  if (!IsWindowResizable()) {
    window->setMinimumSize(0, 0);
    window->setMaximumSize(kLargestWidget);
  }
  const QSize min = view_root_->MinSize();
  const QSize max = view_root_->MaxSize();
  if (min.isValid()) window->setMinimumSize(with_shadow(min));
  if (max.isValid()) window->setMaximumSize(with_shadow(max));
}

void ZXQtNavigable::AdjustWindowPosition(QWidget* window, bool force, bool clamp_into_screen) {
  const QPointer<ZXQtViewRoot> root = view_root_;
  if (!root || !root->CenterToScheme().empty()) return;
  const WindowPositionStrategy strategy = root->PositionStrategy();
  const bool follows =
      strategy != WindowPositionStrategy::kDefault && !root->AdjustPositionOneshot();
  // The exchange stands first so that a forced call uses up the initial placement as well. With an
  // aligned strategy and the oneshot option, later calls return here unless forced; without the
  // option, each call places the window anew.
  if (!std::exchange(initial_position_pending_, false) && !force && !follows) return;

  const QPoint old_position = WindowPosition();
  QPoint position;
  switch (strategy) {
    case WindowPositionStrategy::kDefault:
      position = CenterOnCurrentScreen(window);
      break;
    case WindowPositionStrategy::kAbsolute:
      position = MoveByAbsoluteOffset(window, root->OffsetToParent(), root->UseSystemUiArea(),
                                      root->UseScreenCoordinates(), root->ShowOnPrimaryScreen());
      break;
    case WindowPositionStrategy::kAligned:
      position = MoveToAlignedPosition(window, clamp_into_screen);
      break;
  }
  if (!root) return;
  OnWindowPositionAdjusted(old_position, position);
  FixWindowPosition(position);
}

QPoint ZXQtNavigable::MoveToAlignedPosition(QWidget* window, bool clamp_into_screen) {
  const QPointer<ZXQtViewRoot> root = view_root_;
  const QRect rect = MakeAlignedRect(root->UseSystemUiArea(), root->UseScreenCoordinates(),
                                     root->ShowOnPrimaryScreen(), root->CustomAlignedRect());
  QPoint position =
      CalcAlignedPosition(window, root->AlignmentToParent(), rect, root->OffsetToParent());
  if (clamp_into_screen) position = ClampAlignedPositionIntoScreen(window, position);
  // Compared before the move, as afterwards the two would agree whether or not the window had
  // moved.
  const bool stays = position == WindowPosition();
  MoveWindowTo(position.x(), position.y());

  const double ratio = root ? CurrentDevicePixelRatio(window) : 0;
  if (ratio <= 0) return position;
  const double last_ratio = std::exchange(last_device_pixel_ratio_, ratio);
  // From ratio 1 to 1.5, a window kept at logical (100, 100) belongs at pixel 150 instead of 100,
  // and the move above may have had no effect.
  if (clamp_into_screen && stays && last_ratio > 0 && !qFuzzyCompare(ratio, last_ratio)) {
    KLOG(kInfo) << "[AlignedWindowPosition] device pixel ratio changed but position unchanged,"
                << " force sync native geometry, pos:" << ToText(position) << " dpr:" << last_ratio
                << "->" << ratio;
    ForceSyncNativeWindowGeometry(window, position);
  }
  return position;
}

double ZXQtNavigable::CurrentDevicePixelRatio(QWidget* window) const {
  if (const QWindow* handle = window->windowHandle()) return handle->devicePixelRatio();
  return window->screen() ? window->screen()->devicePixelRatio() : 0;
}

// Qt skips a move to the same logical position, although that is now another one in pixels.
void ZXQtNavigable::ForceSyncNativeWindowGeometry(QWidget* window, const QPoint& position) {
  // Each move can raise events that lead back here, and the flag stops that nested call.
  if (syncing_native_geometry_ || !window->windowHandle()) return;
  if (window->isMaximized() || window->isFullScreen()) return;
  const base::ScopedValue syncing(syncing_native_geometry_, true);
  // One step aside and back makes two moves that Qt cannot take for no change, and ends at the
  // logical position asked for.
  MoveWindowTo(position.x() + 1, position.y());
  MoveWindowTo(position.x(), position.y());
}

QRect ZXQtNavigable::MakeAlignedRect(bool use_system_ui_area, bool use_screen_coordinates,
                                     bool show_on_primary_screen, const QRect& custom_rect) const {
  // A custom rectangle comes first, then the screen if either flag asks for it, then the parent's
  // content, with the screen as the fallback.
  if (!custom_rect.isEmpty()) return custom_rect;
  const QRect screen = ScreenRect(show_on_primary_screen, use_system_ui_area);
  if (use_screen_coordinates || show_on_primary_screen) return screen;
  return ContentRectOf(ParentWindow()).value_or(screen);
}

QPoint ZXQtNavigable::CalcAlignedPosition(QWidget* window, Qt::Alignment alignment,
                                          const QRect& rect, const QPoint& offset) const {
  // For a rectangle of 1000x800 at the origin, content of 400x300 and an offset of (10, 20), left
  // and top give (10, 20), centring gives (310, 270), and right and bottom give (589, 479),
  // because right() is 999 and bottom() is 799. From those two edges the offset pushes inwards. An
  // axis with neither of its edge flags is centred.
  const QSize content = window->size() - ShadowExtents();
  QPoint position = rect.topLeft() + offset;
  if (!alignment.testFlag(Qt::AlignLeft)) {
    position.setX(alignment.testFlag(Qt::AlignRight)
                      ? rect.right() - offset.x() - content.width()
                      : position.x() + (rect.width() - content.width()) / 2);
  }
  if (!alignment.testFlag(Qt::AlignTop)) {
    position.setY(alignment.testFlag(Qt::AlignBottom)
                      ? rect.bottom() - offset.y() - content.height()
                      : position.y() + (rect.height() - content.height()) / 2);
  }
  return position;
}

QPoint ZXQtNavigable::MoveWithAlignment(QWidget* window, Qt::Alignment alignment, const QRect& rect,
                                        const QPoint& offset) {
  const QPoint position = CalcAlignedPosition(window, alignment, rect, offset);
  MoveWindowTo(position.x(), position.y());
  return position;
}

QPoint ZXQtNavigable::MoveByAbsoluteOffset(QWidget*, const QPoint& offset, bool use_system_ui_area,
                                           bool use_screen_coordinates,
                                           bool show_on_primary_screen) {
  QRect reference =
      ScreenRect(use_screen_coordinates || show_on_primary_screen, use_system_ui_area);
  // Unlike in the aligned strategy, asking for the primary screen does not rule out the parent
  // here: a showing parent with content at (200, 100) and an offset of (50, 30) give (250, 130).
  if (!use_screen_coordinates) reference = ContentRectOf(ParentWindow()).value_or(reference);
  const QPoint position = reference.topLeft() + offset;
  MoveWindowTo(position.x(), position.y());
  return position;
}

QPoint ZXQtNavigable::ClampAlignedPositionIntoScreen(QWidget* window,
                                                     const QPoint& position) const {
  const QScreen* screen = ZXQtScreenHelper::GetPointNearestScreen(position);
  if (!screen) {
    KLOG(kInfo) << "[AlignedWindowPosition] fail to get nearest screen, skip clamping";
    return position;
  }
  const QRect limit = view_root_ && view_root_->UseSystemUiArea() ? screen->geometry()
                                                                  : screen->availableGeometry();
  const QSize content = window->size() - ShadowExtents();
  if (limit.isEmpty() || content.isEmpty()) return position;
  // Room is how far the corner may travel. In a limit of 1920x1040 at the origin, content of
  // 400x300 leaves 1520x740, so (1700, -20) becomes (1520, 0).
  const QSize room = limit.size() - content;
  // isValid fails when either side is negative, and std::clamp would then get its bounds the wrong
  // way round. Content as large as the screen passes, with a room of 0.
  if (!room.isValid()) {
    KLOG(kInfo) << "[AlignedWindowPosition] content is larger than screen, skip clamping,"
                << " content_size:" << ToText(content) << " limit_rect:" << ToText(limit.size());
    return position;
  }

  const QPoint clamped(std::clamp(position.x(), limit.left(), limit.left() + room.width()),
                       std::clamp(position.y(), limit.top(), limit.top() + room.height()));
  if (clamped != position) {
    KLOG(kInfo) << "[AlignedWindowPosition] out of screen, clamp position from ("
                << ToText(position) << ") to (" << ToText(clamped) << ")"
                << " content_size:" << ToText(content) << " limit_rect:" << ToText(limit.topLeft())
                << " " << ToText(limit.size());
  }
  return clamped;
}

}  // namespace zxui
