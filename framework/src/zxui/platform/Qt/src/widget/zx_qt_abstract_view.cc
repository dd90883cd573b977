#include "framework/zxui/platform/Qt/zx_qt_abstract_view.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include "base/log.h"
#include "base/scoped.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer_operation.h"
#include "framework/zxui/foundation/layout/zx_negotiation_mode.h"
#include "framework/zxui/platform/Qt/zx_qt_pointer_event_helper.h"
#include "framework/zxui/platform/Qt/zx_qt_screen_helper.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"
#include "zxui/platform/Qt/src/runtime/zx_qt_native_view_registry.h"
#include "zxui/platform/Qt/src/util/zx_qt_conversions.h"
#include "zxui/platform/Qt/src/util/zx_qt_coverage.h"
#include "zxui/platform/Qt/src/util/zx_qt_objects.h"
#include "zxui/platform/Qt/src/widget/zx_qt_paint_gate.h"

namespace zxui {
namespace {

constexpr double kMaxLength = QWIDGETSIZE_MAX;
constexpr QPoint kOutOfSight(-QWIDGETSIZE_MAX, 0);
// How far past a device pixel's edge a widget in a group's pixmap is put, in device pixels.
constexpr double kPastDevicePixel = 1e-6;

// A NaN counts as 0.
double ToWidgetLength(double length) { return length > 0 ? std::min(length, kMaxLength) : 0; }

// Keeps a change of geometry from asking for a repaint of its own.
class SilentWidget {
 public:
  explicit SilentWidget(QWidget* widget)
      : widget_(widget && widget->updatesEnabled() ? widget : nullptr) {
    if (widget_) widget_->setAttribute(Qt::WA_UpdatesDisabled);
  }
  SilentWidget(const SilentWidget&) = delete;
  ~SilentWidget() {
    if (widget_) widget_->setAttribute(Qt::WA_UpdatesDisabled, false);
  }

 private:
  QWidget* widget_;
};

// Keeps the plain children of a widget that is resized from asking for repaints of their own as its
// layout places them: the layers paint the widget with them where it goes.
class SilentChildren {
 public:
  explicit SilentChildren(QWidget* widget) {
    // Most native views, as every text's, have no child, and the search would still make a list.
    if (widget->children().isEmpty()) return;
    for (QWidget* child : widget->findChildren<QWidget*>()) {
      if (child->updatesEnabled()) silenced_.emplace_back(child);
    }
    for (QWidget* child : silenced_) child->setAttribute(Qt::WA_UpdatesDisabled);
  }
  SilentChildren(const SilentChildren&) = delete;
  ~SilentChildren() {
    for (const QPointer<QWidget>& child : silenced_) {
      if (child) child->setAttribute(Qt::WA_UpdatesDisabled, false);
    }
  }

 private:
  std::vector<QPointer<QWidget>> silenced_;
};

// Renders `part` of `widget` through `painter`, at `at` in it.
//
// Before it renders a widget, Qt hands every widget of the window the moves and resizes that it
// holds back, and turns each one's updates off and back on around that unless the window's are off:
// some hundreds of attribute changes in a long form, for each widget that a frame draws. Only a
// widget that is not shown holds such events back, and it asks for no repaint however it handles
// them, so the window's updates are turned off instead, once.
void Render(QWidget& widget, QPainter* painter, QPoint at, const QRect& part) {
  const SilentWidget quiet_window(widget.window());
  widget.render(painter, at, part, QWidget::DrawChildren | QWidget::IgnoreMask);
}

// Then it may show a caret.
bool HoldsFocus(const QWidget& widget) { return widget.isAncestorOf(QApplication::focusWidget()); }

// A picture of `part` is as fine as the painter magnifies, within reason.
double PictureRatio(const QPainter& painter, const QRect& part) {
  constexpr double kMaxPictureSide = 4096;
  const QTransform& transform = painter.worldTransform();
  const double zoom = std::max({1.0, std::hypot(transform.m11(), transform.m12()),
                                std::hypot(transform.m21(), transform.m22())});
  return std::min(zoom * painter.device()->devicePixelRatio(),
                  kMaxPictureSide / std::max(part.width(), part.height()));
}

void RenderThroughPixmap(QWidget& widget, QPainter* painter, const QRect& part) {
  const double ratio = PictureRatio(*painter, part);
  QPixmap pixmap((QSizeF(part.size()) * ratio).toSize().expandedTo({1, 1}));
  pixmap.fill(Qt::transparent);
  {
    QPainter offscreen(&pixmap);
    offscreen.scale(ratio, ratio);
    Render(widget, &offscreen, {}, part);
  }
  if (HoldsFocus(widget)) ClampColorToCoverage(pixmap);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawPixmap(part, pixmap);
}

// Whether `transform` turns the axes off themselves, as any turn but a quarter one does: the
// painter's whole pixels then lie askew on the device's.
bool TurnsOffAxes(const QTransform& transform) {
  return transform.type() > QTransform::TxScale &&
         !(transform.m12() == 0 && transform.m21() == 0) &&
         !(transform.m11() == 0 && transform.m22() == 0);
}

// Renders all of a focused `widget`, whose caret inverts what lies under it, into a picture, and
// draws that within the painter's exact clip. `render` would keep to the whole pixels of the clip
// in the painter's own coordinates, which a turn lays askew on the device's: how it rounds them
// there depends on the clip's extent, so that a repaint of part of the window, whose clip is the
// repainted part, would cut the widget at another device pixel than a repaint of all of it does.
// The caret's inversions are taken out of the picture and made over what lies beneath.
void RenderTurnedWithCaret(QWidget& widget, QPainter* painter) {
  const QRect place = widget.rect();
  const double ratio = PictureRatio(*painter, place);
  QImage picture((QSizeF(place.size()) * ratio).toSize().expandedTo({1, 1}),
                 QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  {
    QPainter offscreen(&picture);
    offscreen.scale(ratio, ratio);
    Render(widget, &offscreen, {}, place);
  }
  const QImage inversions = TakeInversions(picture);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawImage(QRectF(place), picture);
  if (inversions.isNull()) return;
  // Each device pixel inverted whole or not at all, as the caret's own fill would have it.
  painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter->setCompositionMode(QPainter::CompositionMode_Difference);
  painter->drawImage(QRectF(place), inversions);
  painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// `at` on whole pixels, where the widget lies in its window. A group's pixmap is on the window's
// device pixels, but its corner may lie on a device pixel between two of the window's pixels: in it
// the widget's place keeps to the device pixels, as rounding to its own pixels would move it.
// Qt finds that device pixel again as the place times the ratio, which mostly comes out a hair to
// one side of it or the other, and rounds the widget's clip and glyphs from there: a far edge that
// halves a device pixel would take it in at one place and leave it out at another. Just past the
// device pixel they round alike wherever the pixmap's corner lies.
QPointF OnWholePixels(const QPainter& painter, QPointF at) {
  const QPaintDevice* device = painter.device();
  const double ratio = device->devicePixelRatio();
  if (device->devType() != QInternal::Pixmap || ratio == 1) {
    return {std::round(at.x()), std::round(at.y())};
  }
  const auto on_device_pixel = [ratio](double logical) {
    return (std::round(logical * ratio) + kPastDevicePixel) / ratio;
  };
  return {on_device_pixel(at.x()), on_device_pixel(at.y())};
}

// Answers false where the widget went through a pixmap instead.
bool RenderDirectly(QWidget& widget, QPainter* painter, const QRect& part) {
  const QRect reach =
      painter->hasClipping() ? part & painter->clipBoundingRect().toAlignedRect() : part;
  if (reach.isEmpty()) return true;
  // `render` keeps to the whole pixels of the painter's clip, and takes a clip that holds none for
  // no clip at all. A sliver finer than a pixel, which a finer device still shows, or the sliver
  // of a rounded corner holds none, and would leave the widget unclipped: a pixmap is drawn within
  // the painter's exact clip instead.
  if (painter->hasClipping() && (painter->clipRegion() & reach).isEmpty()) {
    RenderThroughPixmap(widget, painter, reach);
    return false;
  }
  Render(widget, painter, reach.topLeft(), reach);
  return true;
}

}  // namespace

ZXQtAbstractView::ZXQtAbstractView() { NativeViewRegistry::Instance().Register(this); }

ZXQtAbstractView::~ZXQtAbstractView() { NativeViewRegistry::Instance().Unregister(this); }

namespace {

// The view face of `object`, or null. A cross cast searches the whole class tree each time, but
// where the face lies within an object depends on its run-time type alone, so each type is cast
// once and then found by its type.
template <typename Object>
ZXQtAbstractView* FaceOf(Object* object) {
  if (!object) return nullptr;
  static std::unordered_map<const std::type_info*, std::optional<ptrdiff_t>> face_offsets;
  auto [known, added] = face_offsets.try_emplace(&typeid(*object));
  if (added) {
    if (auto* view = dynamic_cast<ZXQtAbstractView*>(object)) {
      known->second = reinterpret_cast<char*>(view) - reinterpret_cast<char*>(object);
    }
  }
  if (!known->second) return nullptr;
  return reinterpret_cast<ZXQtAbstractView*>(reinterpret_cast<char*>(object) + *known->second);
}

}  // namespace

// Every paint of a watched widget asks this.
ZXQtAbstractView* ZXQtAbstractView::From(QObject* object) { return FaceOf(object); }

// Every view drawn into a layer, and every new widget's parent, is looked up this way.
ZXQtAbstractView* ZXQtAbstractView::FromNativeView(NativeView* view) { return FaceOf(view); }

QWidget* ZXQtAbstractView::Widget() const {
  if (!widget_) widget_ = dynamic_cast<QWidget*>(const_cast<ZXQtAbstractView*>(this));
  return widget_;
}

QWidget* ZXQtAbstractView::AsQWidget() { return Widget(); }

QWidget* ZXQtAbstractView::CurrentRoot() const {
  return attached_ ? ZXQtViewRoot::Enclosing(Widget()) : nullptr;
}

ZXQtViewRoot* ZXQtAbstractView::CurrentViewRoot() const {
  return qobject_cast<ZXQtViewRoot*>(CurrentRoot());
}

double ZXQtAbstractView::CurrentDensity() const {
  bool of_root = false;
  return CurrentDensity(of_root);
}

double ZXQtAbstractView::CurrentDensity(bool& of_root) const {
  const ZXQtViewRoot* root = ZXQtViewRoot::Enclosing(Widget());
  of_root = root != nullptr;
  return root ? root->CurrentDPI() : ZXQtScreenHelper::GetInstance()->GetDpi(Widget());
}

namespace {

uint64_t density_changes = 1;

}  // namespace

uint64_t ZXQtAbstractView::DensityChanges() { return density_changes; }

void ZXQtAbstractView::NoteDensityChange() { ++density_changes; }

bool ZXQtAbstractView::IsHidden() { return AsQWidget()->isHidden(); }

Variant ZXQtAbstractView::GetInspectorInfo() {
  return VariantMap{{"native_view_ref", reinterpret_cast<int64_t>(AsQWidget())}};
}

void ZXQtAbstractView::InsertChild(NativeView* child, int index) {
  if (auto* widget = dynamic_cast<QWidget*>(child)) {
    widget->setUpdatesEnabled(true);
    AddSubView(widget, index);
  }
}

void ZXQtAbstractView::RemoveChild(NativeView* child) {
  if (auto* widget = dynamic_cast<QWidget*>(child)) {
    widget->setUpdatesEnabled(false);
    RemoveSubView(widget);
  }
}

void ZXQtAbstractView::AddSubView(QWidget* widget, int index) {
  if (!widget) return;
  widget->setParent(AsQWidget());
  const QObjectList& siblings = AsQWidget()->children();
  const bool appends = index < 0 || index >= siblings.size() - 1;
  if (QWidget* next = appends ? nullptr : FindSubViewAt(index)) {
    widget->stackUnder(next);
  } else if (siblings.constLast() != widget) {
    widget->raise();
  }
  UpdateViewRootFor(widget);

  if (IsDynamicPropertyTrue(*widget, kRemovedHiddenProperty)) {
    widget->setProperty(kRemovedHiddenProperty, {});
    widget->hide();
  } else {
    widget->setVisible(!IsDynamicPropertyTrue(*widget, kHiddenProperty));
  }
}

void ZXQtAbstractView::RemoveSubView(QWidget* widget) {
  if (!widget) return;
  ClearViewRootFor(widget);
  if (widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
    widget->setProperty(kRemovedHiddenProperty, true);
  }
  widget->hide();
}

void ZXQtAbstractView::UpdateViewRootFor(QWidget* widget) {
  NoteDensityChange();
  ZXQtAbstractView* view = From(widget);
  if (!view) {
    KLOG(kError) << "try to update root on a non-zx view";
    return;
  }
  view->attached_ = true;
  if (view->IsViewRoot() || view->IsCompositor()) return;
  if (!view->never_painted_by_qt_) InstallPaintGate(widget);
  // A widget is placed when it is first painted. Those that never come into sight must not pile up
  // in the corner, where Qt would visit them all in every repaint and give them the mouse.
  if (!widget->testAttribute(Qt::WA_Moved) && !widget->maximumSize().isEmpty()) {
    widget->move(kOutOfSight);
  }
  if (!widget->testAttribute(Qt::WA_TransparentForMouseEvents)) {
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    view->awaits_placement_ = true;
  }
}

void ZXQtAbstractView::ClearViewRootFor(QWidget* widget) {
  NoteDensityChange();
  if (ZXQtAbstractView* view = From(widget)) {
    view->attached_ = false;
  } else {
    KLOG(kError) << "try to clear root on a non-zx view";
  }
}

QWidget* ZXQtAbstractView::FindSubViewAt(int index) {
  for (QObject* child : AsQWidget()->children()) {
    if (child->isWidgetType() && index-- == 0) return static_cast<QWidget*>(child);
  }
  return nullptr;
}

void ZXQtAbstractView::MoveChild(uint32_t from, int to) {
  QWidget* moved = FindSubViewAt(static_cast<int>(from));
  QWidget* next = FindSubViewAt(to);
  if (moved && next) moved->stackUnder(next);
}

int ZXQtAbstractView::IndexOf(NativeView* child) {
  const auto* widget = dynamic_cast<QWidget*>(child);
  int index = 0;
  for (const QObject* sibling : AsQWidget()->children()) {
    if (sibling == widget) return index;
    if (sibling->isWidgetType()) ++index;
  }
  return -1;
}

uint32_t ZXQtAbstractView::GetChildCount() {
  return static_cast<uint32_t>(
      std::ranges::count_if(AsQWidget()->children(), &QObject::isWidgetType));
}

void ZXQtAbstractView::Measure(const Variant& constraints, Variant& result) {
  double width = 0;
  double height = 0;
  MeasureWithin(
      {constraints.GetDouble("min_width"), constraints.GetDouble("max_width", kMaxLength),
       constraints.GetDouble("min_height"), constraints.GetDouble("max_height", kMaxLength)},
      width, height);
  result.Set("width", width);
  result.Set("height", height);
}

void ZXQtAbstractView::MeasureWithin(const Constraints& constraints, double& width,
                                     double& height) {
  const QSizeF min(ToWidgetLength(constraints.min_width), ToWidgetLength(constraints.min_height));
  const QSizeF max =
      QSizeF(ToWidgetLength(constraints.max_width), ToWidgetLength(constraints.max_height))
          .expandedTo(min);
  QSizeF size(0, 0);
  OnMeasure(ZXQtMeasureMode::kMeasure, min, max, size);
  measured_size_ = size;
  size = size.expandedTo(min).boundedTo(max);
  width = size.width();
  height = size.height();
}

void ZXQtAbstractView::MeasureNegotiation(uint32_t mode, double size, double& result) {
  // In the order of NegotiationMode.
  static constexpr ZXQtMeasureMode kModes[] = {
      ZXQtMeasureMode::kMinWidth, ZXQtMeasureMode::kMaxWidth, ZXQtMeasureMode::kMinHeight,
      ZXQtMeasureMode::kMaxHeight};
  result = 0;
  if (mode >= std::size(kModes)) return;
  const bool for_width = AsksForWidth(static_cast<NegotiationMode>(mode));
  QSizeF max(kMaxLength, kMaxLength);
  (for_width ? max.rheight() : max.rwidth()) = ToWidgetLength(size);
  QSizeF answer(0, 0);
  OnMeasure(kModes[mode], QSizeF(0, 0), max, answer);
  result = for_width ? answer.width() : answer.height();
}

void ZXQtAbstractView::OnMeasure(ZXQtMeasureMode, const QSizeF& min, const QSizeF& max,
                                 QSizeF& result) {
  QWidget* widget = AsQWidget();
  widget->setMinimumSize(min.toSize());
  widget->setMaximumSize(max.toSize());
  widget->adjustSize();
  result = widget->size();
}

std::optional<QRectF> ZXQtAbstractView::ExactPaintArea(const QSizeF& size) const {
  if (!exact_paint_.IsKnown()) return std::nullopt;
  // Mostly asked at the very size that the last measure gave, which needs no fuzzy comparison.
  const QSizeF& known = exact_paint_.size;
  if (known.width() == size.width() && known.height() == size.height()) return exact_paint_.area;
  if (known != size) return std::nullopt;
  return exact_paint_.area;
}

std::optional<Rect> ZXQtAbstractView::PaintedArea(ZXPSize size) const {
  if (IsCompositor()) return std::nullopt;
  const std::optional<QRectF> area = ExactPaintArea({size.width, size.height});
  if (!area) return std::nullopt;
  return Rect::FromOffsetAndSize({area->x(), area->y()}, {area->width(), area->height()});
}

void ZXQtAbstractView::UpdateRect(QRect rect) {
  QWidget* widget = AsQWidget();
  if (std::exchange(awaits_placement_, false)) {
    widget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  }
  QWidget* parent = widget->parentWidget();
  if (const QWidget* root = ZXQtViewRoot::Enclosing(parent)) {
    rect.translate(-parent->mapTo(root, QPoint()));
  }
  if (widget->geometry() == rect) return;

  // The layers have had both places repainted already.
  const SilentWidget silent_widget(widget);
  const SilentWidget silent_parent(parent);
  // Most placements only move the widget, whose limits already hold its size.
  if (widget->size() == rect.size()) return widget->setGeometry(rect);
  const SilentChildren silent_children(widget);
  if (widget->minimumSize() != rect.size() || widget->maximumSize() != rect.size()) {
    widget->setFixedSize(rect.size());
  }
  widget->setGeometry(rect);
}

// The mask only keeps the mouse from the hidden part: rendering ignores it, so that a layer painted
// on its own, as a capture does, still shows all of the widget.
void ZXQtAbstractView::ChangeVisiblePart(const QRect* part) {
  QWidget* widget = AsQWidget();
  // A window's mask would shape the window itself.
  if (widget->isWindow()) return;
  const bool mask = part != nullptr && *part != widget->rect();
  if (mask == masked_ && (!mask || *part == visible_part_)) return;
  masked_ = mask;
  visible_part_ = mask ? *part : QRect();
  // The layers have the area repainted if what shows of it changes.
  const SilentWidget silent_widget(widget);
  const SilentWidget silent_parent(widget->parentWidget());
  if (mask) {
    widget->setMask(visible_part_);
  } else {
    widget->clearMask();
  }
}

void ZXQtAbstractView::Draw(QPainter* painter, const QRect& rect, const QPointF& offset) {
  const base::ScopedValue drawing(drawing_, true);
  OnRender(painter, rect, offset);
}

// Without the window background, which would cover the layers behind the widget.
void ZXQtAbstractView::OnRender(QPainter* painter, const QRect& rect, const QPointF& offset) {
  const QRect part = rect & AsQWidget()->rect();
  if (part.isEmpty()) return;
  rendered_as_widget_ = true;
  // `render` rounds the clip to the widget's pixels, which leaves seams unless they are the
  // window's.
  painter->save();
  painter->translate(offset.toPoint());
  const QTransform transform = painter->worldTransform();
  if (transform.type() > QTransform::TxTranslate) {
    // A caret inverts what lies under it, and in a pixmap nothing does.
    const bool shows_caret = painter->opacity() == 1 && HoldsFocus(*AsQWidget());
    if (shows_caret && TurnsOffAxes(transform)) {
      RenderTurnedWithCaret(*AsQWidget(), painter);
    } else if (shows_caret) {
      // A transform that magnifies the widget makes its pixels larger than the window's: a repaint
      // of a row of those, as of a line beside the widget, may hold none of them whole, and the
      // pixmap that then draws the widget shows it otherwise than a repaint of more. The widget is
      // repainted where it lies, in whole pixels of its own.
      if (!RenderDirectly(*AsQWidget(), painter, part)) RepaintWhereShown(/*during_paint=*/true);
    } else {
      RenderThroughPixmap(*AsQWidget(), painter, part);
    }
  } else {
    painter->setRenderHint(QPainter::Antialiasing, false);  // The widget would inherit it.
    // Unless the painter is transformed, `render` forgets where the root lies in its window.
    const QPointF at = OnWholePixels(*painter, {transform.dx(), transform.dy()});
    painter->setWorldTransform(QTransform::fromTranslate(at.x(), at.y()));
    // Below full opacity `render` goes through a pixmap of its own, and leaves a caret's colour in
    // it as it stands.
    if (painter->opacity() < 1 && HoldsFocus(*AsQWidget())) {
      RenderThroughPixmap(*AsQWidget(), painter, part);
    } else {
      RenderDirectly(*AsQWidget(), painter, part);
    }
  }
  painter->restore();
}

void ZXQtAbstractView::RepaintWhereShown(bool during_paint) {
  if (!rendered_as_widget_) return;
  if (ZXQtViewRoot* root = CurrentViewRoot()) root->RepaintWidgetLayer(layer_id_, during_paint);
}

void ZXQtAbstractView::RepaintLayer() {
  if (ZXQtViewRoot* root = CurrentViewRoot()) root->RepaintWidgetLayer(layer_id_, false);
}

void ZXQtAbstractView::RenderInCompositor(QPainter* painter, const QRectF& rect) {
  if (ZXQtViewRoot* root = CurrentViewRoot()) root->InvokeRender(layer_id_, painter, rect);
}

void ZXQtAbstractView::OnWindowStateChanged(ZXQtWindowState, bool, const Variant*) {}

void ZXQtAbstractView::OnWindowSizeChanged(bool) {}

// Defined here, where a client file that includes the header need not know the layers' types.
void ZXQtAbstractView::ConstructLayerTree(RenderLayerSkeletonNode /*tree*/) {}

void ZXQtAbstractView::UpdateLayerTree(std::vector<RenderLayerOperation> /*operations*/) {}

Offset ZXQtAbstractView::LocalPositionToScreen(Offset position) {
  return ToOffset(AsQWidget()->mapToGlobal(ToQPointF(position).toPoint()));
}

Offset ZXQtAbstractView::ScreenPositionToLocal(Offset position) {
  return ToOffset(AsQWidget()->mapFromGlobal(ToQPointF(position).toPoint()));
}

Offset ZXQtAbstractView::LocalPositionToWindow(Offset position) {
  return position + ToOffset(AsQWidget()->mapTo(AsQWidget()->window(), QPoint()));
}

Offset ZXQtAbstractView::WindowPositionToLocal(Offset position) {
  return position - LocalPositionToWindow({});
}

bool ZXQtAbstractView::IsSubscribed(int64_t id) const {
  return subscribed_events_ && std::ranges::count(*subscribed_events_, id) > 0;
}

bool ZXQtAbstractView::DoSubscribeEvent(Variant&& event) {
  const int64_t id = event.GetInteger("id");
  if (IsSubscribed(id)) return false;
  if (!subscribed_events_) subscribed_events_ = std::make_unique<std::vector<int64_t>>();
  subscribed_events_->push_back(id);
  return true;
}

bool ZXQtAbstractView::DoUnsubscribeEvent(Variant&& event) {
  return subscribed_events_ && std::erase(*subscribed_events_, event.GetInteger("id")) > 0;
}

void ZXQtAbstractView::DispatchEvent(int64_t id, const Variant& params, Variant& result) {
  const ZXQtViewRoot* root = CurrentViewRoot();
  if (!root || root->InUpdating()) {
    KLOG(kInfo) << "cannot dispatch event when detached or updating.";
  } else if (IsSubscribed(id)) {
    InvokeDispatchEvent(id, params, result);
  }
}

void ZXQtAbstractView::DispatchEvent(int64_t id, const Variant& params) {
  Variant unused;
  DispatchEvent(id, params, unused);
}

bool ZXQtAbstractView::ZXPointerEventFilter(PointerEvent&) { return false; }

bool ZXQtAbstractView::DispatchPointerEventToNativeView(PointerEvent& event) {
  ZXQtPointerEventHelper* helper = ZXQtPointerEventHelper::SharedInstance();
  if (ZXPointerEventFilter(event)) {
    return helper->DispatchPointerEventToQWidget(AsQWidget(), event, CalcLocation());
  }
  helper->MakePointerEventCanDispatchToQWidget(event);
  return false;
}

QPoint ZXQtAbstractView::CalcLocation() {
  if (const QWidget* root = CurrentRoot()) return AsQWidget()->mapTo(root, QPoint());
  KLOG(kError) << "self or root is invalid, please check!";
  return {};
}

}  // namespace zxui
