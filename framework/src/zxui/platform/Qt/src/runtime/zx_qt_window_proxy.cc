/*
 * Keeps the settings of a window and turns changes to them into calls of hooks, which ZXQtViewRoot
 * implements by sending events to the real window. Title settings are gathered and sent together
 * as one style, once the window is ready. Sizes and the offset are stored both as given and in
 * logical units, so that they can be worked out again from the given values when the scale
 * changes. Size setters notify on each call, position setters only when the value differs.
 */
#include "framework/zxui/platform/Qt/zx_qt_window_proxy.h"

#include <algorithm>
#include <utility>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "base/log.h"

namespace zxui {
namespace {

constexpr int kMaxShadowSpread = 32;

// What a shadow drawn by the toolkit needs of its window; most of it is for the window's owner.
constexpr WindowFlags kZXShadowFlags = WindowFlags::FromBits(0x20140) | WindowFlag::kNoDropShadow;

constexpr Qt::WindowFlags kBaseQtFlags = Qt::Window | Qt::FramelessWindowHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                         Qt::WindowCloseButtonHint;

// Qt's window types share bits, so at most one of the type flags should be set: Qt::Dialog
// combined with Qt::Popup is the same value as Qt::Tool. The hints can be combined freely with a
// type.
constexpr std::pair<WindowFlag, Qt::WindowType> kQtFlags[] = {
    {WindowFlag::kDialog, Qt::Dialog},
    {WindowFlag::kPopup, Qt::Popup},
    {WindowFlag::kTool, Qt::Tool},
    {WindowFlag::kDesktop, Qt::Desktop},
    {WindowFlag::kToolTip, Qt::ToolTip},
    {WindowFlag::kNoDropShadow, Qt::NoDropShadowWindowHint},
    {WindowFlag::kTransparentForInput, Qt::WindowTransparentForInput},
    {WindowFlag::kDoesNotAcceptFocus, Qt::WindowDoesNotAcceptFocus},
    {WindowFlag::kCustomizeWindow, Qt::CustomizeWindowHint},
};

// The native rectangle keeps the logical origin and scales only the size. A 1280 x 720 screen at
// (1920, 0) with a ratio of 1.5 covers 1920 x 1080 native pixels from that origin. A point on no
// screen falls to the primary one, which is null when there are no screens.
const QScreen* ScreenAtNativePoint(const QPoint& point) {
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect native(screen->geometry().topLeft(), screen->size() * screen->devicePixelRatio());
    if (native.contains(point)) return screen;
  }
  return QGuiApplication::primaryScreen();
}

}  // namespace

ZXQtWindowProxy::~ZXQtWindowProxy() = default;

// The value is stored even when the window is not ready and the request is dropped, so the next
// request that gets through carries it.
template <typename Field, typename Value>
void ZXQtWindowProxy::SetTitleAttribute(Field& field, const Value& value) {
  field = value;
  RequestWindowTitleStyleUpdate();
}

void ZXQtWindowProxy::SetTitle(const QString& title) { SetTitleAttribute(title_.text, title); }

void ZXQtWindowProxy::SetTitleColor(const QString& color) {
  SetTitleAttribute(title_.color, color);
}

void ZXQtWindowProxy::SetTitleBarBackgroundColor(const QString& color) {
  SetTitleAttribute(title_.bar_color, color);
}

void ZXQtWindowProxy::SetWindowBackgroundColor(const QString& color) {
  SetTitleAttribute(title_.window_color, color);
}

void ZXQtWindowProxy::SetTitleVisible(bool visible) { SetTitleAttribute(title_.visible, visible); }

void ZXQtWindowProxy::SetTitleMaxRestoreVisible(bool visible) {
  SetTitleAttribute(title_.max_restore_visible, visible);
}

void ZXQtWindowProxy::SetTitleMinVisible(bool visible) {
  SetTitleAttribute(title_.min_visible, visible);
}

void ZXQtWindowProxy::SetTitleCloseVisible(bool visible) {
  SetTitleAttribute(title_.close_visible, visible);
}

// Unlike the other settings this one is sent once and then unset, so a later change of the title,
// say, does not show or hide the bar again.
void ZXQtWindowProxy::SetTitleBarVisible(bool visible) {
  SetTitleAttribute(title_.pending_bar_visible,
                    visible ? TitleStyle::Setting::kOn : TitleStyle::Setting::kOff);
}

void ZXQtWindowProxy::SetTopMost(bool top_most) { SetTitleAttribute(title_.top_most, top_most); }

void ZXQtWindowProxy::SetBecomeMainWindowEnable(bool enabled) {
  SetTitleAttribute(title_.become_main_window,
                    enabled ? TitleStyle::Setting::kOn : TitleStyle::Setting::kOff);
}

void ZXQtWindowProxy::SetTitleBarHeight(const Dp&) { RequestWindowTitleStyleUpdate(); }

void ZXQtWindowProxy::SetTitleBarButtonsPaddingLeft(const Dp&) { RequestWindowTitleStyleUpdate(); }

void ZXQtWindowProxy::RequestWindowTitleStyleUpdate() {
  if (!IsWindowReady()) {
    KLOG(kInfo) << "request window title style before window ready.";
    return;
  }
  Variant style = title_.ToVariant();
  // Cleared after the style has copied it and before the hook runs, so a request made from within
  // the hook does not send it twice.
  title_.pending_bar_visible = TitleStyle::Setting::kUnset;
  OnWindowTitleStyleUpdateRequested(std::move(style));
}

Variant ZXQtWindowProxy::TitleStyle::ToVariant() const {
  Variant style = VariantMap{{"title", text.toStdString()},
                             {"title_visible", visible},
                             {"title_maxrestore_button_visible", max_restore_visible},
                             {"title_min_button_visible", min_visible},
                             {"title_close_button_visible", close_visible},
                             {"window_top_most", top_most}};
  const auto add_color = [&style](std::string_view key, const QString& value) {
    if (!value.isEmpty()) style.Set(key, value.toStdString());
  };
  add_color("window_title_color", color);
  add_color("window_background_color", window_color);
  add_color("window_title_bar_background_color", bar_color);
  if (pending_bar_visible != Setting::kUnset) {
    style.Set("title_bar_visible", pending_bar_visible == Setting::kOn);
  }
  if (become_main_window != Setting::kUnset) {
    style.Set("become_main_window_enable", become_main_window == Setting::kOn);
  }
  return style;
}

// The given size is kept beside the logical one because DoNoScale() needs it when the scale
// changes.
void ZXQtWindowProxy::SetMinSize(const QSize& size) {
  given_sizes_.min = size;
  sizes_.min = ToLogicalSize(size);
  OnSizeParametersChanged(false);
}

void ZXQtWindowProxy::SetMaxSize(const QSize& size) {
  given_sizes_.max = size;
  sizes_.max = ToLogicalSize(size);
  OnSizeParametersChanged(false);
}

void ZXQtWindowProxy::SetSizeHint(const QSize& size) {
  given_sizes_.hint = size;
  sizes_.hint = ToLogicalSize(size);
  OnSizeParametersChanged(true);
}

// These are already logical sizes. given_sizes_ is left alone and no hook is called, so the next
// DoNoScale() that finds a scale replaces them.
void ZXQtWindowProxy::SetSpecificConstraints(const QSize& min, const QSize& max) {
  sizes_.min = min;
  sizes_.max = max;
}

// An invalid size stays as it is: dividing could round it to a valid 0 x 0.
QSize ZXQtWindowProxy::ToLogicalSize(const QSize& given) const {
  if (!ShouldIgnoreScale() || !given.isValid()) return given;
  const double scale = CurrentScreenScale();
  // At a scale of 1.5, a given 300 x 150 becomes 200 x 100. A scale of 0 or less is not ready yet,
  // and the size stays as given.
  return scale > 0 ? given / scale : given;
}

void ZXQtWindowProxy::InvokeScaleChanged() {
  if (ShouldIgnoreScale()) DoNoScale();
}

void ZXQtWindowProxy::DoNoScale() {
  if (CurrentScreenScale() <= 0) {
    KLOG(kInfo) << "[ZXViewRoot] screen scale is not ready.";
    return;
  }
  // Dividing the given sizes, not the current ones, keeps scales from piling up: a width of 300 is
  // 200 at 1.5 and then 150 at 2, where dividing the 200 again would give 100.
  sizes_ = {ToLogicalSize(given_sizes_.min), ToLogicalSize(given_sizes_.max),
            ToLogicalSize(given_sizes_.hint)};
  OnSizeParametersChanged(true);
}

QSize ZXQtWindowProxy::MinContentSize() const {
  if (UseMeasuredCache()) return {0, 0};
  // A valid hint replaces both limits, here and in MaxContentSize(), which fixes the content's
  // size: a hint of 400 x 300 with an offset of 16 x 16 gives 384 x 284 as both minimum and
  // maximum.
  const QSize& limit = sizes_.hint.isValid() ? sizes_.hint : sizes_.min;
  return limit.isValid() ? LessContentOffset(limit) : QSize(0, 0);
}

QSize ZXQtWindowProxy::MaxContentSize() const {
  if (UseMeasuredCache()) return {CachedWidth(), CachedHeight()};
  const QSize& limit = sizes_.hint.isValid() ? sizes_.hint : sizes_.max;
  if (limit.isValid()) return LessContentOffset(limit);
  if (const QScreen* screen = CurrenScreen()) {
    return LessContentOffset(use_system_ui_area_ ? screen->size() : screen->availableSize());
  }
  KLOG(kWarning) << "no screen?";
  return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
}

QSize ZXQtWindowProxy::LessContentOffset(const QSize& size) const {
  // Without the lower bound, 10 x 10 less an offset of 16 x 16 would be -6 x -6, which QSize
  // treats as invalid.
  return (size - content_offset_).expandedTo({0, 0});
}

template <typename T>
void ZXQtWindowProxy::SetPositionAttribute(T& field, const T& value) {
  if (std::exchange(field, value) != value) OnPositionParametersChanged();
}

void ZXQtWindowProxy::SetPositionStrategy(WindowPositionStrategy strategy) {
  SetPositionAttribute(position_strategy_, strategy);
}

void ZXQtWindowProxy::SetAlignmentToParent(Qt::Alignment alignment) {
  SetPositionAttribute(alignment_, alignment);
}

void ZXQtWindowProxy::SetUseSystemUiArea(bool use) {
  SetPositionAttribute(use_system_ui_area_, use);
}

void ZXQtWindowProxy::SetUseScreenCoordinates(bool use) {
  SetPositionAttribute(use_screen_coordinates_, use);
}

void ZXQtWindowProxy::SetAdjustPositionOneshot(bool oneshot) {
  SetPositionAttribute(adjust_position_oneshot_, oneshot);
}

void ZXQtWindowProxy::SetShowOnPrimaryScreen(bool show) {
  SetPositionAttribute(show_on_primary_screen_, show);
}

void ZXQtWindowProxy::SetCustomAlignedRect(const QRect& rect) {
  SetPositionAttribute(custom_aligned_rect_, rect);
}

void ZXQtWindowProxy::SetOffsetToParent(const QPoint& offset) {
  // Stored first, because QPointFromNative() reads it.
  given_offset_ = offset;
  SetPositionAttribute(offset_, ShouldIgnoreScale() ? QPointFromNative() : offset);
}

QPoint ZXQtWindowProxy::OffsetToParent() const {
  // Worked out afresh, as the screens or their ratios may have changed since the offset was set.
  return ShouldIgnoreScale() ? QPointFromNative() : offset_;
}

QPoint ZXQtWindowProxy::QPointFromNative() const {
  // The window's centre picks the screen, so a corner just over the edge does not. With no usable
  // hint, a 1 x 1 size makes the centre the offset itself.
  const QSize size = given_sizes_.hint.isEmpty() ? QSize(1, 1) : given_sizes_.hint;
  const QScreen* screen = ScreenAtNativePoint(QRect(given_offset_, size).center());
  if (!screen) return given_offset_;
  const QPoint origin = screen->geometry().topLeft();
  // Only the distance from the screen's origin is scaled: with origin (1920, 0) and ratio 1.5,
  // (2220, 150) becomes (2120, 100).
  return origin + (given_offset_ - origin) / screen->devicePixelRatio();
}

bool ZXQtWindowProxy::ShouldContinuouslyAdjustAlignedPosition() const {
  return position_strategy_ == WindowPositionStrategy::kAligned && !adjust_position_oneshot_;
}

void ZXQtWindowProxy::SetResizable(bool resizable) {
  if (std::exchange(resizable_, resizable) != resizable) OnResizabilityChanged();
}

void ZXQtWindowProxy::SetMovable(bool movable) {
  if (std::exchange(movable_, movable) != movable) OnMovabilityChanged();
}

void ZXQtWindowProxy::SetWindowShadowType(zxui::WindowShadowType type) {
  shadow_type_ = type;
  // The flags are added to those already set. SetInitWindowFlags() replaces the whole set, so a
  // later call to it must include them again.
  if (type == zxui::WindowShadowType::kZXShadow)
    SetInitWindowFlags((flags_ | kZXShadowFlags).bits());
}

void ZXQtWindowProxy::SetWindowShadowSpread(int x, int y) {
  // A spread of (40, -3) is stored as (32, 0).
  shadow_spread_ = QPoint(std::clamp(x, 0, kMaxShadowSpread), std::clamp(y, 0, kMaxShadowSpread));
}

WindowShadowType ZXQtWindowProxy::WindowShadowType() const {
  return flags_.Has(WindowFlag::kNoShadow) ? zxui::WindowShadowType::kPlatform : shadow_type_;
}

bool ZXQtWindowProxy::HasCustomShadowSpread() const {
  return !flags_.Has(WindowFlag::kNoShadow) && !shadow_spread_.isNull();
}

void ZXQtWindowProxy::SetInitWindowFlags(uint32_t flags) {
  flags_ = WindowFlags::FromBits(flags);
  InvokeScaleChanged();
}

Qt::WindowFlags ZXQtWindowProxy::InitQtWindowFlags() const {
  Qt::WindowFlags qt_flags = kBaseQtFlags;
  for (const auto& [flag, qt_flag] : kQtFlags) {
    if (flags_.Has(flag)) qt_flags |= qt_flag;
  }
  return qt_flags;
}

void ZXQtWindowProxy::RequestWindowState(WindowStateRequest request) {
  if (request == WindowStateRequest::None) return;
  // Recorded before the hook runs, since the hook may return without carrying the request out if
  // the window is not ready.
  requested_state_ = request;
  OnWindowStateRequested(request);
}

}  // namespace zxui
