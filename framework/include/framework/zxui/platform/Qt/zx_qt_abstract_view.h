#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QRect>
#include <QRectF>
#include <QSizeF>

#include "base/owned_ptr.h"
#include "framework/zxui/foundation/view/zx_native_view_root.h"

class QObject;
class QPainter;
class QWidget;

namespace zxui {

class ZXQtViewRoot;
enum class ZXQtWindowState : int32_t;

// Why `OnMeasure` is called: for the layout, or to answer a size negotiation.
enum class ZXQtMeasureMode : int32_t {
  kMeasure = 0,
  kMinWidth = 1,
  kMinHeight = 2,
  kMaxWidth = 3,
  kMaxHeight = 4,
};

// The native view face of a widget; a class derives from a QWidget first and then from this one,
// usually through `ZXQtView`.
//
// Once it is a sub view, the widget and its plain children get paint events only while the layer
// that holds it is painted, so it is clipped, faded and covered like any other drawing. Qt paints
// auto-filled and style-sheet backgrounds on its own: a widget that has one stays on top of the
// layers, so paint backgrounds in `paintEvent`. GUI thread only.
class ZXQtAbstractView : public NativeViewRoot {
 public:
  ZXQtAbstractView();
  ~ZXQtAbstractView() override;

  // The native view face of an object; null if it has none.
  static ZXQtAbstractView* From(QObject* object);
  // What `view` is as a Qt view; null for another kind. The same as a cast, and cheaper.
  static ZXQtAbstractView* FromNativeView(NativeView* view);

  virtual QWidget* AsQWidget();
  // The view root widget that this view is attached to, or null.
  virtual QWidget* CurrentRoot() const;
  ZXQtViewRoot* CurrentViewRoot() const;
  virtual bool IsViewRoot() const { return false; }
  // Pixels to one dp in the view root around the widget, or else on its screen.
  double CurrentDensity() const;
  // The same, and whether a view root gave it: then it holds until `DensityChanges` has moved on.
  double CurrentDensity(bool& of_root) const;
  // Counts the changes that may give a view in a view root another density: a root's own, and
  // every view's joining or leaving a parent view. Never zero.
  static uint64_t DensityChanges();
  static void NoteDensityChange();

  // Puts the widget at `index` among the child widgets, or last, and shows it unless it is hidden.
  virtual void AddSubView(QWidget* widget, int index);
  // Hides the widget, which keeps its Qt parent.
  virtual void RemoveSubView(QWidget* widget);
  QWidget* FindSubViewAt(int index);
  bool IsHidden();

  // Called while the view's layer is painted. `rect` is the widget's place in the view root.
  virtual void UpdateRect(QRect rect);
  // Lets the mouse reach the widget only on `part`, in its own coordinates and with an area: what
  // a clip leaves to be seen of it. Painting is not cut by this; its layer clips it. A window is
  // left as it is.
  void SetVisiblePart(const QRect& part) { ChangeVisiblePart(&part); }
  // Gives the mouse all of the widget's rectangle again.
  void ClearVisiblePart() {
    // Most widgets are seen whole, time after time.
    if (masked_) ChangeVisiblePart(nullptr);
  }
  // Lets `OnRender` paint.
  virtual void Draw(QPainter* painter, const QRect& rect, const QPointF& offset);
  bool IsDrawing() const { return drawing_; }
  // Whether `Draw` leaves the painter as it found it; see `RestoresPainter`.
  bool LeavesPainterAsFound() const { return leaves_painter_as_found_; }
  void UpdateLayerId(int64_t layer_id) { layer_id_ = layer_id; }
  // Qt repaints a widget at its geometry. This follows that up wherever a transform shows it.
  // Every paint event leads here, but Qt sends none for the parts of a widget that lie outside its
  // parent, so a known change calls it too.
  void RepaintWhereShown(bool during_paint = false);
  // Repaints wherever the view's layer shows it now, for a view that paints itself anew: its layer
  // is refreshed only once the view has been placed, and shows the widget as it is meanwhile.
  void RepaintLayer();

  // A compositor view paints itself, and its layer with it: see `RenderInCompositor`.
  virtual bool IsCompositor() const { return false; }
  void UpdateCompositorLayerId(int64_t layer_id) { UpdateLayerId(layer_id); }

  // Where the view paints, in its own coordinates, when it paints at the exact place of its
  // rectangle rather than on its widget's whole pixels, which rounding may take a pixel further.
  // Known only for the size that the view paints at; none where it is not known.
  std::optional<QRectF> ExactPaintArea(const QSizeF& size) const;

  // The window around the view root has changed. `extra` may be null.
  virtual void OnWindowStateChanged(ZXQtWindowState state, bool spontaneous, const Variant* extra);
  virtual void OnWindowSizeChanged(bool spontaneous);

  // NativeView.
  void SetProperties(const Variant&) override {}
  void SetProperty(const std::string&, const Variant&) override {}
  void Measure(const Variant& constraints, Variant& result) override;
  void MeasureWithin(const Constraints& constraints, double& width, double& height) override;
  void MeasureNegotiation(uint32_t mode, double size, double& result) override;
  Variant GetInspectorInfo() override;
  // The exact paint area, for a view that paints in its layer's frame rather than as a compositor.
  std::optional<Rect> PaintedArea(ZXPSize size) const override;
  // Painting puts the widget where its layer draws it.
  bool TakesPlacements() const override { return false; }
  void InsertChild(NativeView* child, int index) override;
  void RemoveChild(NativeView* child) override;
  void MoveChild(uint32_t from, int to) override;
  int IndexOf(NativeView* child) override;
  uint32_t GetChildCount() override;
  bool DispatchPointerEventToNativeView(PointerEvent& event) override;

  // NativeViewRoot. Only a view root has frames and layers.
  void RequestMeasureAndLayout() override {}
  void RequestFrame() override {}
  void RequestPostFrame() override {}
  void ConstructLayerTree(RenderLayerSkeletonNode tree) override;
  void UpdateLayerTree(std::vector<RenderLayerOperation> operations) override;
  void UpdateLayers(std::span<const LayerDisplayListAndPropertiesUpdateItem>) override {}
  void UpdateLayerProperties(std::vector<LayerPropertiesUpdate>) override {}
  Offset LocalPositionToScreen(Offset position) override;
  Offset ScreenPositionToLocal(Offset position) override;
  Offset LocalPositionToWindow(Offset position) override;
  Offset WindowPositionToLocal(Offset position) override;

 protected:
  // By default sizes the widget between the two limits with `adjustSize`.
  virtual void OnMeasure(ZXQtMeasureMode mode, const QSizeF& min, const QSizeF& max,
                         QSizeF& result);
  // Paints the part `rect` of the widget, whose origin lies at `offset`. The default goes through
  // `QWidget::render`, which visits every widget of the window: a kind of view that comes in large
  // numbers paints directly.
  virtual void OnRender(QPainter* painter, const QRect& rect, const QPointF& offset);
  // True: the widget gets a copy of the Qt event at once, wherever Qt was sending it. False: the
  // Qt event takes its own course.
  virtual bool ZXPointerEventFilter(PointerEvent& event);

  // Tells the view its widget face, which it otherwise finds through the run-time type on first
  // use: worth it for a kind that comes in large numbers.
  void KnowWidget(QWidget* widget) { widget_ = widget; }
  // Tells the view that Qt's paint events draw nothing of its widget, which paints only in
  // `OnRender` and has no `paintEvent`, background or child widgets: they need no watching.
  void NeverPaintedByQt() { never_painted_by_qt_ = true; }
  // Tells the view that its `OnRender` puts back whatever it changes in the painter, so that a
  // layer that draws it needs no copy of the painter's whole state: worth it for a kind that comes
  // in large numbers.
  void RestoresPainter() { leaves_painter_as_found_ = true; }
  // What `OnMeasure` last answered for the layout.
  QSizeF Size() const { return measured_size_; }
  // See `ExactPaintArea`; a view that has not said so paints on its widget's pixels.
  void SetExactPaintArea(const QSizeF& size, const QRectF& area) { exact_paint_ = {size, area}; }
  void ClearExactPaintArea() { exact_paint_ = {}; }
  // Whether the view listens to a `ViewEvent`.
  bool IsSubscribed(int64_t id) const;
  // Hands a `ViewEvent` to the view, if it listens and is attached.
  void DispatchEvent(int64_t id, const Variant& params, Variant& result);
  void DispatchEvent(int64_t id, const Variant& params = {});
  // Paints `rect` of this compositor view's layer.
  void RenderInCompositor(QPainter* painter, const QRectF& rect);

  bool DoSubscribeEvent(Variant&& event) override;
  bool DoUnsubscribeEvent(Variant&& event) override;

  // The Qt property that holds whether the toolkit wants the widget hidden.
  static constexpr char kHiddenProperty[] = "zx_qt_view_attribute.hidden";
  // Set on a widget that was already hidden when it was removed.
  static constexpr char kRemovedHiddenProperty[] = "zx_qt_view_attribute.removed_hidden";

 private:
  static void UpdateViewRootFor(QWidget* widget);
  static void ClearViewRootFor(QWidget* widget);
  QWidget* Widget() const;
  QPoint CalcLocation();
  // `part` is null for all of the widget.
  void ChangeVisiblePart(const QRect* part);

  // No size equals that of an unknown area, not even the same one.
  struct ExactPaint {
    bool IsKnown() const { return !qIsNaN(size.width()); }

    QSizeF size{qQNaN(), qQNaN()};
    QRectF area;
  };

  // Every native view has these, so they are ordered to leave no padding. What a measure and the
  // question of where the view paints read come first, beside the table of virtual functions that
  // they are called through: a resize measures every text again and asks each where it paints,
  // and reads nothing else of this class.
  ExactPaint exact_paint_;
  QSizeF measured_size_;
  // Made for the first, as most views listen to none.
  base::OwnedPtr<std::vector<int64_t>> subscribed_events_;
  mutable QWidget* widget_ = nullptr;
  int64_t layer_id_ = 0;
  QRect visible_part_;  // Its mask, while `masked_`.
  bool drawing_ = false;
  bool masked_ = false;
  bool awaits_placement_ = false;
  bool rendered_as_widget_ : 1 = false;
  bool attached_ : 1 = false;
  bool never_painted_by_qt_ : 1 = false;
  bool leaves_painter_as_found_ : 1 = false;
};

}  // namespace zxui
