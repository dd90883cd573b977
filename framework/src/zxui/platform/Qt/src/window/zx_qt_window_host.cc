/*
 * Hosts one view root in a frameless, translucent window that paints its own background, border
 * and shadow. The widget is larger than its content by the shadow margin; callers speak of the
 * content's size and position, and GetSize, GetPosition, SetContentSize and MoveWindowTo convert
 * between the two. The limits are kept for the content as well, and ApplySizeLimits passes them on
 * to both Qt and the view root. The look setters go through EditLook, which schedules a repaint
 * and drops the cached shadow. Closing the window tells the navigation service that its page has
 * gone.
 */
#include "framework/zxui/platform/Qt/zx_qt_window_host.h"

#include <algorithm>
#include <utility>

#include <QFileIconProvider>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "framework/module/module_runtime.h"
#include "framework/module/navigator/navigator_keys.h"
#include "framework/mvvm/service/navigate_service.h"
#include "framework/mvvm/service/service_provider.h"
#include "module/module_service_impl.h"
#include "zxui/platform/Qt/src/window/zx_qt_window_background.h"
#include "zxui/platform/Qt/src/window/zx_qt_window_geometry.h"
#include "zxui/platform/Qt/src/window/zx_qt_window_style_helper.h"

namespace zxui {
namespace {

// The room for the drop shadow of a view root that has one.
constexpr QMargins kDropShadowMargin(10, 10, 10, 10);

}  // namespace

// The order matters. The style helper must exist before a margin or limit is read, the limits must
// be in force before the view root can ask for a size, and SizeToContent needs the root to be
// attached.
ZXQtWindowHost::ZXQtWindowHost(ext::EntryWindowType, const std::string& scheme, int route_id,
                               ZXQtViewRoot* view_root, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      scheme_(scheme),
      route_id_(route_id),
      background_(std::make_unique<ZXQtWindowBackground>()) {
  // An accepted close deletes the window, so it must live on the heap and no one may delete it
  // again afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  // Without this the margin around the shape would be opaque instead of showing what lies behind
  // the window.
  setAttribute(Qt::WA_TranslucentBackground);
  (new QVBoxLayout(this))->setSizeConstraint(QLayout::SetNoConstraint);
  style_helper_ = std::make_unique<ZXQtWindowStyleHelper>(this);
  if (qobject_cast<QGraphicsDropShadowEffect*>(view_root->graphicsEffect())) {
    style_helper_->SetShadowMargin(kDropShadowMargin);
  }
  ApplySizeLimits();
  SetContentSize({0, 0});

  // As the tree joins this window, its controller applies what it has recorded.
  SetZXViewRoot(view_root);
  layout()->addWidget(view_root);
  SizeToContent();
  SetWindowIcon();
}

// The tree may still command its window as it goes.
ZXQtWindowHost::~ZXQtWindowHost() { WillDestroy(); }

// A dimension that was asked for holds; the content decides any other.
void ZXQtWindowHost::SizeToContent() {
  ZXQtViewRoot* root = GetZXViewRoot();
  const QSize current = GetSize();
  // A default QSize is -1 by -1, so under auto-fit neither side counts as asked for.
  const QSize asked = IsAutoFitContent() ? QSize() : asked_size_;
  // Takes the current side rather than the asked one, as the limits may have cut the latter. If
  // 300 by 0 was asked for, the window is 300 by 20 and the content wants 250 by 120, the result
  // is 300 by 120.
  const auto with_asked = [&](const QSize& size) {
    return QSize(asked.width() > 0 ? current.width() : size.width(),
                 asked.height() > 0 ? current.height() : size.height());
  };
  // A side that was asked for gets the same lower and upper bound, which pins it while the root is
  // measured.
  root->SetSpecificConstraints(with_asked(GetMinSize()), with_asked(LargestFittedSize()));
  // isEmpty() is true if either side is missing, so the hint is given only when both were asked
  // for.
  if (!asked.isEmpty()) root->SetSizeHint(current);
  root->AdjustSize();
  // Lifts the pins, so that later layouts are bound by the window's limits alone.
  root->SetSpecificConstraints(GetMinSize(), LargestFittedSize());
  SetContentSize(with_asked(root->ContentSize()));
}

// How large the content may make the window, whose shadow too should be in the work area.
QSize ZXQtWindowHost::LargestFittedSize() const {
  const QSize max = screen()
                        ? GetMaxSize().boundedTo(screen()->availableSize().shrunkBy(ShadowMargin()))
                        : GetMaxSize();
  // The minimum wins over a small work area, which also keeps the upper constraint from falling
  // below the lower one.
  return max.expandedTo(GetMinSize());
}

void ZXQtWindowHost::SetWindowIcon() {
  // An icon set for the whole application is left to serve; only without one does the executable's
  // file icon stand in.
  if (!QGuiApplication::windowIcon().isNull()) return;
  setWindowIcon(QFileIconProvider().icon(QFileInfo(QCoreApplication::applicationFilePath())));
}

QMargins ZXQtWindowHost::ShadowMargin() const { return style_helper_->CurrentShadowMargin(); }

QSize ZXQtWindowHost::GetSize() const { return GetWindowSize().shrunkBy(ShadowMargin()); }

// Undoes Qt's rounding at a fractional ratio. At 1.5, a given width of 100 is 150 pixels; if the
// window ends up with 149, Qt reports 99 and this still tells 100.
QSize ZXQtWindowHost::GetWindowSize() const {
  return AsAskedWhereRounded(size(), given_size_, devicePixelRatioF());
}

QSize ZXQtWindowHost::GetMinSize() const { return min_content_size_; }

QSize ZXQtWindowHost::GetMaxSize() const {
  // Takes off the margin that ApplySizeLimits added, so both must read shadow_margin(). An
  // unspecified maximum was capped at kLargestWidget there and thus comes back smaller by the
  // margin.
  return maximumSize().shrunkBy(style_helper_->shadow_margin());
}

QPoint ZXQtWindowHost::GetPosition() const { return (geometry() - ShadowMargin()).topLeft(); }

void ZXQtWindowHost::ResizeWindow(const unsigned& width, const unsigned& height) {
  // The wish is recorded uncut, while only what fits the limits is applied. A zero leaves that
  // side to the content in SizeToContent.
  asked_size_ = ToWidgetSize(ZXPSize(width, height), {});
  SetContentSize(asked_size_.boundedTo(LargestFittedSize()));
}

void ZXQtWindowHost::SetContentSize(QSize size) { resize(size.grownBy(ShadowMargin())); }

// Qt would send the window system the size it rounded back from the screen's pixels along with a
// move, and at a fractional scale the window would lose a unit at every move.
void ZXQtWindowHost::MoveWindowTo(int x, int y) {
  const QPoint to(x - ShadowMargin().left(), y - ShadowMargin().top());
  const QSize given = GetWindowSize();
  // A plain move will do when rounding has lost nothing. A maximized or full-screen window is not
  // given a size here.
  if (given == size() || isMaximized() || isFullScreen()) return move(to);
  setGeometry(QRect(to, given));
}

void ZXQtWindowHost::SetWindowMinimumSize(const ZXPSize& size) {
  min_content_size_ = ToWidgetSize(size, {0, 0});
  ApplySizeLimits();
}

void ZXQtWindowHost::SetWindowMaximumSize(const ZXPSize& size) {
  max_content_size_ = ToWidgetSize(size, kLargestWidget);
  ApplySizeLimits();
}

// Must run again whenever the minimum, the maximum or the margin changes. The cap is needed
// because a maximum of QWIDGETSIZE_MAX plus a margin would exceed what Qt accepts.
void ZXQtWindowHost::ApplySizeLimits() {
  const QMargins margin = style_helper_->shadow_margin();
  setMaximumSize(max_content_size_.grownBy(margin).boundedTo(kLargestWidget));
  setMinimumSize(min_content_size_.grownBy(margin).boundedTo(kLargestWidget));
  if (ZXQtViewRoot* root = GetZXViewRoot()) {
    root->SetSpecificConstraints(GetMinSize(), LargestFittedSize());
    if (IsAutoFitContent()) root->RequestMeasureAndLayout();
  }
}

// Keeps the content in place while the widget changes around it, so the size and position are read
// under the old margin. When all margins go from 0 to 10, content of 400 by 300 at (100, 100)
// stays there, and the widget becomes 420 by 320 at (90, 90).
void ZXQtWindowHost::SetShadowMargin(const Rect& margin) {
  const QSize size = GetSize();
  const QPoint position = GetPosition();
  // Going through ToWidgetSize truncates the margins and turns NaN and negative ones into 0.
  const QSize before = ToWidgetSize({margin.left, margin.top}, {0, 0});
  const QSize after = ToWidgetSize({margin.right, margin.bottom}, {0, 0});
  style_helper_->SetShadowMargin({before.width(), before.height(), after.width(), after.height()});
  background_->ClearBackgroundCache();
  ApplySizeLimits();
  if (isMaximized() || isFullScreen()) return;
  SetContentSize(size);
  // A window that nobody has placed yet is left to the window manager.
  if (isVisible() || testAttribute(Qt::WA_Moved)) MoveWindowTo(position.x(), position.y());
}

// The view root's flag is the only record of the mode; IsAutoFitContent reads it back. An
// unchanged value returns early and costs no layout.
void ZXQtWindowHost::SetAutoFitContent(bool auto_fit) {
  ZXQtViewRoot* root = GetZXViewRoot();
  if (!root || root->IsNoMeasuredCache() == auto_fit) return;
  root->SetNoMeasuredCache(auto_fit);
  // A hint left from a fixed size would otherwise still weigh on the measuring.
  if (auto_fit) root->SetSizeHint(QSize());
  root->RequestMeasureAndLayout();
}

bool ZXQtWindowHost::IsAutoFitContent() const {
  return GetZXViewRoot() && GetZXViewRoot()->IsNoMeasuredCache();
}

// Qt tells of the size that the window is given, within its limits, before the window system
// tells of the size it made of that.
void ZXQtWindowHost::resizeEvent(QResizeEvent* event) {
  // A spontaneous event carries the window system's size, perhaps rounded, and would overwrite the
  // very value that GetWindowSize compares with.
  if (!event->spontaneous()) given_size_ = event->size();
  QWidget::resizeEvent(event);
}

// Only an auto-fitting view root reports its size. The rest of what it asks for is for legacy
// windows.
void ZXQtWindowHost::customEvent(QEvent* event) {
  const auto* message = dynamic_cast<ZXQTViewRootEvent*>(event);
  if (!message || message->event_type() != ViewRootEventType::kContentSizeChanged) return;
  if (!IsAutoFitContent() || isMaximized() || isFullScreen()) return;
  const QSize size = GetZXViewRoot()->ContentSize();
  // A size with a negative side, such as a default QSize, leaves the window as it is.
  if (size.isValid()) SetContentSize(size);
}

void ZXQtWindowHost::SetTitle(const std::string& title) {
  setWindowTitle(QString::fromStdString(title));
}

// update() only schedules the repaint, so what the caller writes through the reference afterwards
// is in time for it.
ZXQtWindowLook& ZXQtWindowHost::EditLook() {
  update();
  return background_->EditLook();
}

void ZXQtWindowHost::SetBackgroundColor(Color color) { EditLook().color = color; }

Color ZXQtWindowHost::GetBackgroundColor() const { return background_->look().color; }

void ZXQtWindowHost::SetBackgroundShape(Variant outline) {
  EditLook().outline = std::move(outline);
}

void ZXQtWindowHost::SetBorderColor(Color color) { EditLook().border_color = color; }

void ZXQtWindowHost::SetBorderWidth(double width) { EditLook().border_width = width; }

void ZXQtWindowHost::SetShadowColor(Color color) { EditLook().shadow_color = color; }

void ZXQtWindowHost::SetShadowElevation(double elevation) {
  EditLook().shadow_elevation = elevation;
}

void ZXQtWindowHost::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  background_->Paint(painter, rect(), ShadowMargin());
}

void ZXQtWindowHost::SetHasMinimizeButton(bool has) {
  style_helper_->SetHasButton(ZXQtWindowStyleHelper::kMinimizeButton, has);
}

void ZXQtWindowHost::SetHasMaximizeButton(bool has) {
  style_helper_->SetHasButton(ZXQtWindowStyleHelper::kMaximizeButton, has);
}

void ZXQtWindowHost::SetHasCloseButton(bool has) {
  style_helper_->SetHasButton(ZXQtWindowStyleHelper::kCloseButton, has);
}

bool ZXQtWindowHost::HasMinimizeButton() const {
  return style_helper_->HasButton(ZXQtWindowStyleHelper::kMinimizeButton);
}

bool ZXQtWindowHost::HasMaximizeButton() const {
  return style_helper_->HasButton(ZXQtWindowStyleHelper::kMaximizeButton);
}

bool ZXQtWindowHost::HasCloseButton() const {
  return style_helper_->HasButton(ZXQtWindowStyleHelper::kCloseButton);
}

void ZXQtWindowHost::SetWindowResizable(bool resizable) {
  style_helper_->SetWindowResizable(resizable);
}

bool ZXQtWindowHost::IsWindowResizable() const { return style_helper_->IsWindowResizable(); }

void ZXQtWindowHost::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // A window without a scheme has no module to tell. Further on, each link up to the navigation
  // service may be null, and the close then goes unreported.
  if (scheme_.empty()) return;
  auto* modules = framework::module::ModuleServiceImpl::GetInstance();
  auto* runtime = modules->GetModuleRuntimeByScheme(scheme_.c_str());
  auto* services = runtime ? runtime->GetServiceProvider() : nullptr;
  auto* navigate = services ? services->GetNavigateService() : nullptr;
  if (!navigate) return;
  const Variant page = VariantMap{{framework::navigator_key::kPageId, route_id_},
                                  {framework::navigator_key::kRouteId, route_id_}};
  navigate->Call(framework::NavigateService::kCallViewDidPop, &page, nullptr);
}

}  // namespace zxui
