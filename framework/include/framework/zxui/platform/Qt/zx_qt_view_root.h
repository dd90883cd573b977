#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <QPointer>
#include <QScopedPointer>
#include <QWidget>
#include <QtGui/qaccessible_base.h>

#include "base/lifetime.h"
#include "base/owned_ptr.h"
#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/platform/Qt/zx_qt_abstract_view.h"
#include "framework/zxui/platform/Qt/zx_qt_accessible_helper.h"
#include "framework/zxui/platform/Qt/zx_qt_pointer_event_helper.h"
#include "framework/zxui/platform/Qt/zx_qt_screen_delegate.h"
#include "framework/zxui/platform/Qt/zx_qt_window_events.h"
#include "framework/zxui/platform/Qt/zx_qt_window_proxy.h"

class PaintAnalyzer;

namespace zxui {

class ViewRoot;
class ZXPointerEventHandler;
class ZXQtAlignedPositionController;
class ZXQtCursorHelper;
class ZXQtLayerRoot;
class ZXQtTakenKeys;

// The widget that shows one view tree. It paces the tree's frames, paints what has changed, feeds
// it input, and speaks for it to the window around it.
//
//   ZXQtViewRoot widget;
//   widget.SetViewRoot(&ZXViewRoot({.native_view_root = &widget}, [] { /* views */ }));
//   widget.MarkCreated();
//   widget.show();
//
// The first layout is bounded by the window's limits and gives the size hint. From then on the tree
// gets the widget's size, unless `SetNoMeasuredCache` lets the content decide. GUI thread only.
class ZXQtViewRoot : public QWidget,
                     public ZXQtAbstractView,
                     public ZXQtWindowProxy,
                     public ZXQtPointerEventHelper::Dispatcher,
                     public ZXQtAccessibleHost,
                     public QAccessible::ActivationObserver,
                     public ZXQtScreenDelegate {
  Q_OBJECT

 public:
  ZXQtViewRoot();
  ~ZXQtViewRoot() override;

  // The nearest view root at or above `widget`; null if there is none.
  static ZXQtViewRoot* Enclosing(QWidget* widget);

  // Takes ownership of the tree, which was built for this widget, and frees it when the widget
  // goes or `WillDestroy` is called. Only the first one counts. A `ZXFree` of the tree meanwhile
  // takes it from the widget first, which then shows nothing more.
  void SetViewRoot(ViewRoot* view_root);
  ViewRoot* view_root() const { return view_root_; }
  // Gets the tree when the widget is done with it, and answers whether it has destroyed it.
  void SetViewRootDestructor(std::function<bool(ViewRoot*)> destructor);
  // Starts the tree's lifecycle; call it before the widget gets a parent or is shown.
  void MarkCreated();
  // Tears the tree down now rather than with the widget.
  void WillDestroy();

  // Lays the tree out at once.
  void MeasureAndLayout(bool only_if_needed) {
    if (layout_requested_ || !only_if_needed) OnMeasureAndLayout();
  }
  void AdjustSize() { OnMeasureAndLayout(); }
  bool HasNextMeasure() const { return measuring_ || layout_requested_; }
  // Invalid before the first layout.
  const QSize& ContentSize() const { return content_size_; }
  // When set, the content decides the widget's size, and the window hears of each change.
  void SetNoMeasuredCache(bool no_cache);
  bool IsNoMeasuredCache() const { return no_measured_cache_; }
  // When set, the widget answers any other size by going back to that of its content.
  void SetNeedResizeInternal(bool resize) { resize_to_content_ = resize; }
  // The tree's density.
  double CurrentDPI() const { return density_; }
  // In a Qt layout: the content's natural size, and the least that it can be squashed to. Neither
  // measures the tree; both follow the content after each layout pass.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // Whether the layer tree is being changed at this moment.
  bool InUpdating() const { return updating_layers_; }
  // Paints `rect` of one layer's subtree, in the coordinates of its parent.
  void InvokeRender(int64_t layer_id, QPainter* painter, const QRectF& rect);
  // Has a widget's layer painted. During a paint, only a turned or scaled one, whose widget does
  // not lie where it is drawn, so that this does not cover it, or any off whole device pixels,
  // where it covers only the whole device pixels within it.
  void RepaintWidgetLayer(int64_t layer_id, bool during_paint);
  // How long the last paint took, in milliseconds.
  uint64_t GetLastPaintTime() const { return last_paint_ms_; }

  // While a context menu is showing, the tree gets no pointer events.
  void MarkContextMenuShowing(bool showing) { context_menu_showing_ = showing; }
  void UpdateInputMode(bool touch);
  ZXQtCursorHelper* GetCursorHelper();

  void MarkAccessibleDisable(bool disabled) { accessibility_disabled_ = disabled; }
  // Null while accessibility is disabled, or there is no tree.
  QAccessibleInterface* GetAccessibleInterface();

  // Messages to the window. They do nothing while this widget is a window itself.
  void RequestWindowAdjustSize();
  void RequestWindowAdjustPosition(bool screen_metrics_changed);
  void NotifyContentSizeChanged();
  void WindowToggleFullScreenForMac();
  void BringWindowToTop();
  // For the window's title bar; it has no effect on this widget.
  void SetTitleZoomButtonOnlyVisible(bool only) { title_zoom_button_only_ = only; }
  bool IsTitleZoomButtonOnlyVisible() const { return title_zoom_button_only_; }

  // The window's owner reports its changes here, for the native views of the tree.
  void DispatchWindowStateChange(ZXQtWindowState state, bool spontaneous = false,
                                 const Variant* extra = nullptr);
  void DispatchWindowSizeChange(bool spontaneous);
  void OnWindowWillMaximized(bool spontaneous);
  void OnWindowWillUnMaximized(bool spontaneous);
  void OnWindowDidUnMaximized(bool spontaneous);
  void OnWindowWillEnterFullscreen(bool spontaneous);
  void OnWindowDidEnterFullscreen(bool spontaneous);
  void OnWindowWillExitFullscreen(bool spontaneous);
  void OnWindowDidExitFullscreen(bool spontaneous);
  void OnWindowActivate() { DispatchWindowStateChange(ZXQtWindowState::kActivated); }
  void OnWindowDeactivate() { DispatchWindowStateChange(ZXQtWindowState::kDeactivated); }
  void OnWindowDidBecomeKey() { DispatchWindowStateChange(ZXQtWindowState::kBecameKey); }
  void OnWindowDidResignKey() { DispatchWindowStateChange(ZXQtWindowState::kResignedKey); }
  void OnWindowEnterMove() { DispatchWindowStateChange(ZXQtWindowState::kMoveStarted); }
  void OnWindowExitMove() { DispatchWindowStateChange(ZXQtWindowState::kMoveEnded); }
  void OnWindowDidResize(bool spontaneous) { DispatchWindowSizeChange(spontaneous); }

  // NativeViewRoot.
  void RequestMeasureAndLayout() override;
  void RequestFrame() override;
  void RequestPostFrame() override;
  void ConstructLayerTree(RenderLayerSkeletonNode tree) override;
  void UpdateLayerTree(std::vector<RenderLayerOperation> operations) override;
  void UpdateLayers(std::span<const LayerDisplayListAndPropertiesUpdateItem> items) override;
  void UpdateLayerProperties(std::vector<LayerPropertiesUpdate> items) override;
  void OnSemanticsChange() override;
  void OnViewRootDestroyed() override;
  void SetCursorShape(Cursor cursor) override;
  // The content as an image in a format such as "PNG"; null while there is none.
  FrameDump DumpFrame(const char* format) override;
  using ZXQtAbstractView::DumpFrame;
  bool IsRepaintOverlayEnabled() override { return paint_analyzer_ != nullptr; }
  void SetRepaintOverlay(bool enabled) override;

  // ZXQtAbstractView. Qt places and paints a view root, not the layers around it.
  bool IsViewRoot() const override { return true; }
  QWidget* CurrentRoot() const override { return const_cast<ZXQtViewRoot*>(this); }
  void UpdateRect(QRect) override {}
  void Draw(QPainter*, const QRect&, const QPointF&) override {}

  // ZXQtWindowProxy.
  bool IsWindowReady() const override { return !isWindow(); }
  void OnSizeParametersChanged(bool size_hint_changed) override;
  void OnPositionParametersChanged() override;
  void OnResizabilityChanged() override;
  void OnMovabilityChanged() override;
  void OnWindowStateRequested(WindowStateRequest request) override;
  void OnWindowTitleStyleUpdateRequested(Variant&& style) override;
  QScreen* CurrenScreen() const override { return screen(); }
  QWidget* CurrentWindow() const override { return window(); }
  double CurrentScreenScale() const override { return screen_scale_; }
  bool UseMeasuredCache() const override { return measured_ && !no_measured_cache_; }
  int CachedWidth() const override { return width(); }
  int CachedHeight() const override { return height(); }
  void OnBrightnessUpdate() override;

  // ZXQtScreenDelegate.
  void OnScaleChanged(double density, double scale) override;
  void OnResolutionChanged(int width, int height) override;
  void OnScreenRemoved(QScreen* screen) override;
  void OnPrimaryScreenChanged(QScreen* screen, bool current_on_primary) override;

  // ZXQtAccessibleHost and QAccessible::ActivationObserver.
  QWidget* HostWidget() override { return this; }
  void accessibilityActiveChanged(bool active) override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

  void OnMeasure(ZXQtMeasureMode mode, const QSizeF& min, const QSizeF& max,
                 QSizeF& result) override;
  bool DoRequestFocus() override;
  void DoClearFocus() override { clearFocus(); }

 private:
  friend class ZXPointerEventHandler;

  // Life and surroundings.
  void ObserveEvent(QObject* watched, QEvent& event);
  void HandleLifecycle();
  void HandleMoveEvent();
  // Takes the keys of a window that has just become active with no widget to give them to, so
  // that the first Tab already reaches the tree. Only the outermost root in the window does.
  void TakeKeysOfActivatedWindow();
  void HandleFocusEvent(QObject* watched, bool focused);
  void ReportScale(bool notify_window);
  void DoOnScaleChanged(double density, double scale, bool notify_window);
  void RefreshAccessibleInterface();

  // Frames.
  //
  // The post-frame callbacks follow a layout pass, and the paint that it causes, if any:
  //   kNone -> kRequested       the tree asks for them (RequestPostFrame);
  //   kRequested -> kLaidOut    a layout pass completes;
  //   kLaidOut -> kAfterPaint   a paint event finds them due, and they wait until Qt's paint has
  //                             returned (PostFrameAfterPaint);
  //   kAfterPaint -> kLaidOut   it has (RunPostFrameAfterPaint);
  //   kLaidOut -> kNone         they run (DoPostFrame), which they do once no paint is owed.
  enum class PostFrame : uint8_t { kNone, kRequested, kLaidOut, kAfterPaint };
  // A pass that LayOutAndPaint runs, and then paints, in the same turn of the event loop. While it
  // lays out, what is marked waits in `repaint`, and where it scrolls pixels, that moves with them.
  // A nested event loop may run another one inside it.
  struct PaintingPass {
    PaintingPass* outer;
    // Qt says nothing when the ratio changes, so the pass and its paint read it once.
    double pixel_ratio;
    QRegion repaint;
    bool laying_out = true;
  };
  void DoFrame();
  void DoPostFrame();
  bool IsPostFrameDue() const {
    return !destroyed_ && !paint_expected_ &&
           (post_frame_ == PostFrame::kLaidOut || post_frame_ == PostFrame::kAfterPaint);
  }
  // Has the post-frame callbacks that a paint event finds due run once Qt's paint has returned.
  void PostFrameAfterPaint();
  // Runs them if they wait for that; false if that deleted the root.
  bool RunPostFrameAfterPaint();
  void OnMeasureAndLayout();
  // Moves what was marked while a pass was awaited to where the pass that starts paints it.
  void TakeRepaintWithPass();
  // Runs a pass that was asked for and paints what it changed; false if that deleted the root.
  bool LayOutAndPaint();
  // Where what is marked now is kept for the pass that paints it: the innermost pass of
  // LayOutAndPaint that is laying out. Null when there is none, and Qt is asked instead.
  QRegion* PassRepaint();
  // A length of the content as a widget's, within what Qt allows.
  static int ToWidgetLength(double length) {
    return qRound(qBound<double>(0, length, QWIDGETSIZE_MAX));
  }
  void DoContentSizeChanged(const ZXPSize& content);
  struct SizeHints {
    QSize natural;
    QSize minimum;
    bool operator==(const SizeHints&) const = default;
  };
  // What the content asks for by its intrinsic sizes; none without a tree, or during a pass.
  std::optional<SizeHints> ContentSizeHints() const;
  // The tree's changes that it measured, which tell whether the content may have new sizes.
  uint32_t ContentChangeCount() const;
  // False when a client's callback deleted this widget meanwhile.
  bool AskSizeHints() const;
  // Asks again after a pass that measured a change of the content, if someone asked before, and
  // has the layouts follow a change.
  void RefreshSizeHints();
  // Has the areas that the layers' changes marked painted: by the pass that paints, by the pass
  // that is awaited, which may move the pixels first, or else by Qt; all of the widget under an
  // effect, which spreads a change beyond its own area.
  void RequestDraw();
  // Asks Qt to paint, and notes what it has been asked for until it paints.
  void AskQtToPaint(const QRegion& region) {
    update(region);
    updates_pending_ += region;
  }
  void AskQtToPaintAll() {
    update();
    updates_pending_ = rect();
  }
  // Where the widget lies in the native window that its pixels are painted into.
  QPoint OriginInWindow() const;
  // Qt's device pixel ratio, which a pass of LayOutAndPaint and its paint read once.
  double PixelRatio() const;
  void FollowLayerChanges();
  void MovePixels(QRect area, QPoint delta);
  // Tells Qt whether the root paints every pixel itself, so that Qt need paint nothing beneath.
  void UpdateOpaqueness();
  // Whether an opaque fill of the layers hides every pixel of the widget.
  bool LayersCover();
  // Whether opaque fills of the layers hide every pixel of `region`, painted on whole device
  // pixels, `device_scale` of them to a pixel along each axis. Off whole device pixels, the edge of
  // a fill may cover a pixel of the area only in part.
  bool LayersHide(const QRegion& region, QPointF device_scale);
  bool PaintsOwnWindowBackground() const;
  // Whether the palette's window brush is one colour in the colour group that the window is in.
  bool HasSolidWindowBrush() const;
  void PaintWindowBackground(QPainter& painter, const QRegion& region) const;
  // Paints the window's background in `region`, or has Qt paint what lies beneath at the next
  // paint.
  void PaintBeneath(QPainter& painter, const QRegion& region);
  // Paints what Qt has not painted beneath, if `painted_beneath` is false, and then the layers.
  void DoDraw(const QRegion& region, bool painted_beneath);
  // Sets the pixels of `region` to the one colour that the layers leave in all of it, where they
  // do, and answers whether it did.
  bool PaintSolid(const QRegion& region);

  // Input.
  bool IsValidEventReceiver(QObject* receiver) override;
  bool IsViewRoot(const QObject* object) const override { return object == this; }
  bool IsInBounds(const QPoint& point, bool global) override;
  QPoint MapFromGlobal(const QPoint& point) override { return mapFromGlobal(point); }
  ProcessPointerEventResult InvokeDispatchPointerEvent(RawPointerEvent event,
                                                       bool in_bounds) override;
  void InstallPointerEventHandler();
  ZXQtViewRoot* FindAncestor();
  void HandleParentChanged();
  void RequestDispatchChainRebuild() { dispatch_chain_dirty_ = true; }
  void RebuildDispatchChainIfNecessary();
  void TraverseViewRoot(QObject* object);
  bool DoDispatchPointerEvent(QObject* receiver, QEvent* event);
  bool HandlePointerEvent(QWidget* receiver, QEvent* event);
  bool CanReceiveMouseEventOnThis(const QWidget& receiver, const QEvent& event,
                                  const QPoint& global);
  bool DispatchKeyEvent(QObject* watched, const QKeyEvent& event);
  bool NoteHandedBackKey(QObject* watched, const QKeyEvent& event);

  // The window.
  std::unique_ptr<ZXQtAlignedPositionController> MakeAlignedPositionController();
  void StopAdjustingPosition();
  void SendViewRootEvent(ViewRootEventType type, Variant params = {});
  void SendWindowEvent(WindowEventType type, const Variant& params = {});
  void CarryOut(WindowStateRequest request);
  void OnWindowShowNormalRequested();
  void OnWindowMaximizedRequested();
  void OnWindowFullScreenRequested();
  void HandleWindowStateChange(Qt::WindowStates old_state);
  void DispatchScreenMetricsChange(const Variant& change);

  ViewRoot* view_root_ = nullptr;
  std::function<bool(ViewRoot*)> view_root_destructor_;
  LifecycleState lifecycle_state_ = LifecycleState::kInitialized;
  bool destroyed_ = false;
  bool shown_once_ = false;
  bool accessibility_active_ = QAccessible::isActive();
  bool accessibility_disabled_ = false;

  double density_ = 0;
  double screen_scale_ = 0;
  double window_scale_ = 0;  // The last that the window proxy was told of.
  bool scale_change_running_ = false;
  QPoint screen_offset_;
  QMetaObject::Connection screen_connection_;

  QSize content_size_;
  mutable base::OwnedPtr<SizeHints> size_hints_;  // as asked for, until the next pass
  mutable uint32_t hints_content_change_ = 0;     // the content's changes when they were asked
  bool no_measured_cache_ = false;
  bool resize_to_content_ = false;
  bool pinned_to_content_ = false;
  bool in_resize_event_ = false;
  bool layout_requested_ = false;
  bool measuring_ = false;
  bool measured_ = false;

  // The helpers are held in QScopedPointer, as Qt's own widgets hold theirs: every client file
  // sees this class, and each distinct std::unique_ptr costs it far more to compile.
  const QScopedPointer<ZXQtLayerRoot> layer_root_;
  QScopedPointer<PaintAnalyzer> paint_analyzer_;
  PendingTask frame_task_;
  int64_t last_frame_ms_ = std::numeric_limits<int64_t>::min();  // none before the first frame
  uint64_t last_paint_ms_ = 0;
  bool frame_requested_ = false;
  PostFrame post_frame_ = PostFrame::kNone;
  // From an area marked for painting until a paint event ends.
  bool paint_expected_ = false;
  PaintingPass* painting_pass_ = nullptr;  // The innermost, on the stack of LayOutAndPaint.
  QRegion updates_pending_;    // What Qt has been asked to paint, and has not painted yet.
  QRegion repaint_with_pass_;  // Marked while a pass is awaited, which paints it.
  QRegion last_painted_;
  QRegion follow_up_;  // What `RepaintWidgetLayer` has asked for since.
  bool updating_layers_ = false;
  // Whether the layers cover the root, known until the layers or the size change.
  bool layers_cover_ = false;
  bool layers_cover_known_ = false;
  // The palette's window brush in every colour group, until the palette changes.
  enum class WindowBrush : uint8_t { kUnknown, kSolid, kNotSolid, kDependsOnGroup };
  mutable WindowBrush window_brush_ = WindowBrush::kUnknown;

  QScopedPointer<ZXPointerEventHandler> pointer_handler_;  // Only the outermost root has one.
  QList<QPointer<ZXQtViewRoot>> dispatch_chain_;
  QScopedPointer<ZXQtCursorHelper> cursor_helper_;
  QPointer<QObject> last_key_receiver_;
  const QKeyEvent* last_key_event_ = nullptr;
  quint64 last_key_timestamp_ = 0;
  // A key that the window got back from the accessibility bridge, while the window hands it on.
  const QKeyEvent* handed_back_key_ = nullptr;
  const QScopedPointer<ZXQtTakenKeys> taken_keys_;
  bool dispatch_chain_dirty_ = true;
  bool context_menu_showing_ = false;
  bool hovered_ = false;
  bool pressed_on_this_ = false;
  bool touch_mode_ = false;

  const QScopedPointer<ZXQtAlignedPositionController> position_controller_;
  PendingTask position_task_;
  std::pair<Qt::WindowStates, Qt::WindowStates> last_window_state_change_;
  bool maximized_before_full_screen_ = false;
  bool title_zoom_button_only_ = true;
  // Last, so that it ends before any other member: it tells the scopes on the stack whether a
  // callback has deleted the root.
  base::Lifetime lifetime_;
};

}  // namespace zxui
