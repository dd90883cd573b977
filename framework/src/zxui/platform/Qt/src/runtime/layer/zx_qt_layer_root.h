#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <QPixmap>

#include "framework/zxui/foundation/graphics/render/zx_render_layer_operation.h"
#include "framework/zxui/foundation/view/zx_native_view_root.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_table.h"

namespace zxui {

// A view root's retained copy of its tree's render layers. It applies the tree's changes, collects
// the areas that they make dirty, and paints. GUI thread only.
class ZXQtLayerRoot : public ZXQtLayer {
 public:
  ZXQtLayerRoot() : ZXQtLayer(kNoLayerId, this) {}
  ~ZXQtLayerRoot() { WillDestroy(); }

  // Null unless the layer is in the tree; a detached one is not.
  ZXQtLayer* FindSubLayerById(int64_t id);
  // Detached layers count too.
  size_t layer_count() const { return layers_.size(); }

  // Replaces the whole tree.
  void ConstructLayerTree(const RenderLayerSkeletonNode& tree);
  // An operation that names no layer is logged and skipped.
  void Apply(const RenderLayerOperation& operation);
  void UpdateLayerInfos(std::span<const LayerDisplayListAndPropertiesUpdateItem> items);
  void UpdateLayerPropertiesInBatches(std::span<const LayerPropertiesUpdate> updates);

  // An area whose pixels may move as they stand, since all that it shows moved by the same whole
  // number of pixels. Only the strip that the move uncovers is among the dirty areas.
  struct Scroll {
    QRect area;
    QPoint delta;
  };
  // Takes the scroll of the updates since the last call, if they made one. Whoever takes it moves
  // the pixels of its area, or repaints all of the area.
  std::optional<Scroll> PickScroll() { return std::exchange(scroll_, std::nullopt); }

  // The areas changed since they were last cleared, soft edges included.
  std::span<const QRectF> dirty_rects() const { return dirty_rects_; }
  // Keeps the room for the next frame's.
  void ClearDirtyRects() { dirty_rects_.clear(); }
  void MarkDirty(const QRectF& rect);

  // Whether an opaque fill that paints before anything else, unmoved, unclipped and unblended,
  // hides all of `area`, so that what lay there before cannot show through.
  bool Hides(const QRectF& area) const;
  // Whether an opaque fill anywhere in the tree, unmoved, unclipped and unblended, paints over all
  // of `area`, so that nothing painted there before it shows, the widget's background included.
  // Given the device pixels to a unit along each axis, which must be whole, fills that lie side by
  // side may cover the area together.
  bool Covers(const QRectF& area, QPointF device_scale = {});
  // Whether the changes since the last call may have changed what `Hides` says. Only a change of
  // the tree, or of a layer that the root reaches through first sub layers alone, can.
  bool TakeCoverMayHaveChanged() { return std::exchange(cover_may_have_changed_, false); }

  // Paints `region` of a widget that shows `viewport`, and leaves no native view where it no
  // longer is.
  void Paint(QPainter* painter, const QRegion& region, const QRect& viewport);
  // Gathers into `fills` the rectangles of one opaque colour that a paint of `area` leaves there,
  // on whole device pixels `device_scale` to a pixel, each in the order the paint fills it and
  // the first over all of the area, and answers whether they are all that shows there: plain
  // fills and lines along rectangles, with nothing that moves or blends them on the way and no
  // clip within the area. False for anything else, and while a paint has native views to place.
  // Whoever sets the area's pixels to them in place of a paint calls `PaintedSolid`.
  bool SolidFillsOf(const QRectF& area, double device_scale, SolidFills& fills);
  // What a paint notes besides its pixels.
  void PaintedSolid();
  // Paints `rect` of one subtree, with the origin of its parent at the painter's origin. A
  // compositor layer is only painted with `force`.
  void PaintLayer(ZXQtLayer& layer, QPainter* painter, const QRectF& rect, bool force);

  // Clips the painter of a paint to `region` as late as it can, for as long as it lives: when a
  // layer first saves or changes the painter's state or clips, and before any instruction but a
  // plain fill; earlier than that, nothing but a plain fill can tell whether the clip is set. The
  // painter must keep to `region` without it, as Qt keeps the painter of a widget's paint event
  // on whole device pixels to the event's region, so that plain fills paint the same pixels either
  // way; and the painter must not be clipped or transformed yet, as `Clip` would then be wrong.
  //
  // What the paint shows beneath the layers, where no opaque fill hides them, waits with the clip,
  // and is painted before it: before anything changes the painter's state or paints, unless what
  // the paint draws first is a plain fill that hides all of the region in the painter's own
  // state, which leaves nothing beneath it to be seen.
  class Beneath {
   public:
    // Paints what shows beneath the layers in the region, if anything does.
    virtual void Paint() = 0;

   protected:
    ~Beneath() = default;
  };
  class DeferredClip {
   public:
    // Another paint's clip that is still deferred is set first, and what lies beneath it painted.
    DeferredClip(ZXQtLayerRoot& root, QPainter* painter, const QRegion& region,
                 Beneath* beneath = nullptr);
    DeferredClip(const DeferredClip&) = delete;
    ~DeferredClip();
    // Sets the clip, unless that has been done.
    void Apply() { root_.ApplyDeferredClip(painter_); }
    // Paints what lies beneath now, unless that has been settled: for a paint that has drawn
    // nothing.
    void SettleBeneath() {
      if (root_.AwaitsBeneath(painter_)) root_.SettleBeneathNow();
    }

   private:
    ZXQtLayerRoot& root_;
    QPainter* painter_;
  };
  // Replaces the clip of `painter` by `region`; a rectangle takes Qt's quicker path.
  static void Clip(QPainter* painter, const QRegion& region);

  // Withdraws the tree's layers from capture.
  void WillDestroy();

 private:
  friend class ZXQtLayer;
  class PaintScope;

  void Perform(const RenderLayerOperation::Insert& insert);
  void Perform(const RenderLayerOperation::Remove& remove);
  void Perform(const RenderLayerOperation::Move& move);
  void Perform(const RenderLayerOperation::Hidden& hidden);
  void Perform(const RenderLayerOperation::Destroy& destroy);

  ZXQtLayer* Find(int64_t id) { return layers_.Find(id); }
  // Whether `painter` is to count as clipped although its clip is not set yet.
  bool DefersClipOf(const QPainter* painter) const { return deferred_clip_.painter == painter; }
  // Before anything that could tell whether the painter is clipped.
  void ApplyDeferredClip(QPainter* painter) {
    if (DefersClipOf(painter)) [[unlikely]]
      ApplyDeferredClipNow();
  }
  void ApplyDeferredClipNow();
  // Whether what lies beneath the paint of `painter` has yet to be settled.
  bool AwaitsBeneath(const QPainter* painter) const {
    return deferred_clip_.beneath && deferred_clip_.painter == painter;
  }
  // Before the first of `fills` that is painted over `area`, with the painter in its own state.
  [[gnu::noinline]] void SettleBeneathBefore(std::span<const ZXQtLayerInstruction> fills,
                                             const QRectF& area, QPointF offset);
  void SettleBeneathNow();
  // How far a search for what paints over an area sees into one layer, on its way down. None sees
  // into a layer that is hidden, has effects, blends its sub layers offscreen or is composited
  // apart; what else a search follows is its own.
  struct Follows {
    // An instruction that changes the painter, where the search reads the fills in their order.
    bool painter_changes = true;
    // A native view, which shows over the fills around it.
    bool native_views = true;
    // A transform of the sub layers, which leaves the layer's own fills where they are.
    bool children_transform = true;
    // An area in the layer's own coordinates, which a layer whose effects only clip it to a
    // rectangle around the area shows unchanged; null where effects stop the search.
    const QRectF* within_clip = nullptr;
  };
  // Whether the search sees the layer's own fills as they paint.
  static bool SeesInto(const ZXQtLayer& layer, Follows follows);
  // Whether it sees, past those, sub layers that paint unmoved over all of `local`, the area in
  // the layer's own coordinates.
  static bool SeesSubLayers(const ZXQtLayer& layer, const QRectF& local);
  struct CoverSearch {
    bool JoinsPieces() const { return device_scale.x() > 0 && device_scale.y() > 0; }

    QPointF device_scale;
    int visits_left;
  };
  // `area` is in the coordinates of the layer's parent, whose origin lies at `origin` in the
  // root's.
  static bool Covers(ZXQtLayer& layer, const QRectF& area);
  // What a search for the solid fills of an area, from the last painted down, has met so far.
  enum class SolidCover { kNothing, kCovered, kOther };
  struct SolidSearch {
    // Of the root's coordinates, which the area and the fills are given in.
    QTransform to_device;
    // The fills met, the last painted first.
    SolidFills& fills;
  };
  // `origin` is where the coordinates of the layer's parent start in the root's.
  static SolidCover SolidFillsOver(ZXQtLayer& layer, const QRectF& area, QPointF origin,
                                   SolidSearch& search);
  static SolidCover SolidFillsIn(std::span<const ZXQtLayerInstruction> instructions,
                                 const QRectF& area, QPointF origin, SolidSearch& search);
  static bool CoversTogether(ZXQtLayer& layer, const QRectF& area, QPointF origin,
                             CoverSearch& search);
  ZXQtLayer& MakeLayerTree(const RenderLayerSkeletonNode& node);
  ZXQtLayer& MakeLayer(const RenderLayerSkeletonNode& node, std::vector<int64_t>& orphans);
  void DetachLayer(ZXQtLayer& layer);
  void DestroyLayer(ZXQtLayer& layer);
  void EraseLayerInfoRecursively(ZXQtLayer& layer);
  void ReplaceContent(ZXQtLayer& layer, ZXQtLayerContent content);
  // Gives the layer the content of `display_list`, in place where the kinds of its fills allow.
  void Fill(ZXQtLayer& layer, const DisplayList& display_list);

  template <typename Update, typename Change>
  void ApplyBatch(std::span<const Update> updates, Change change);
  void SetProperties(ZXQtLayer& layer, const ScalarizedLayerProperties& properties);
  // Takes a lone item whose layer has only new colours in its fills since the last one, where the
  // layer can take them in place: the same as a batch of it would do. False where it cannot.
  bool RecolorInPlace(const LayerDisplayListAndPropertiesUpdateItem& item);
  bool ApplyAsScroll(std::span<const LayerPropertiesUpdate> updates);
  std::optional<QRectF> ScrollableArea(const ZXQtLayer& frame);
  void NoteShown(ZXQtLayer& layer);
  // Before a change of the layer, which may change what hides the root.
  void NoteChanged(const ZXQtLayer& layer) {
    if (!cover_may_have_changed_ && layer.IsFirstAllTheWayDown()) cover_may_have_changed_ = true;
  }
  void RetainCaptureKey(const ZXQtLayer& layer);
  void ReleaseCaptureKey(const ZXQtLayer& layer);

  // Lends a transparent pixmap for an offscreen group; `RestoreLayer` draws it and takes it back.
  QPixmap SaveLayer(const QSize& pixels, double ratio);
  void RestoreLayer(QPainter* painter, QPixmap pixmap, QPointF position);
  void WatchNativeViews(ZXQtLayer& layer);
  void FollowMovedNativeViews(const QRect& viewport);

  ZXQtLayerTable layers_;
  std::vector<QRectF> dirty_rects_;
  std::optional<Scroll> scroll_;
  bool cover_may_have_changed_ = true;
  bool scrolled_since_paint_ = false;
  // Not in the picture on the screen yet. While nothing paints, more are only counted.
  std::vector<int64_t> shown_since_paint_;
  bool many_shown_since_paint_ = false;
  // The layers of the update that is being applied, null where none has the id.
  std::vector<ZXQtLayer*> changed_layers_;
  // Those of them with sub layers, in their order.
  struct ChangedParent {
    size_t index;          // In `changed_layers_`.
    bool topmost = false;  // No ancestor is among them.
  };
  std::vector<ChangedParent> changed_parents_;
  // Where a topmost changed layer was in the root, and in its parent; none while it was not in the
  // picture.
  struct OldPlace {
    std::optional<QRectF> rect;
    QRectF extent;
  };
  // Those of the topmost changed layers with sub layers, in their order.
  std::vector<OldPlace> old_places_;
  // Marks the old place dirty.
  OldPlace NoteOldPlace(ZXQtLayer& layer);
  // Marks where the layer is now, unless it stayed where it was.
  void MarkWhereMoved(ZXQtLayer& layer, const OldPlace& old);
  // The layers of an update that moved: where they are now, and the render layers that they show.
  // What a walk over them reads is kept here, rather than read from thousands of layers again.
  struct Moved {
    const ZXQtLayer* parent;
    QRectF bounds;
    RenderLayer* source;
  };
  std::vector<Moved> moved_layers_;
  // Tells the render layers whether they lie out of sight, reading the sight of each parent once.
  class SightNotes {
   public:
    void Note(const Moved& moved);

   private:
    const ZXQtLayer* parent_ = nullptr;
    std::optional<QRectF> sight_;
    bool holds_ = false;  // Whether what the sight leaves out stays out of every paint.
  };
  // The leaves of a batch of layer items that took their content as they moved, whose widgets no
  // paint has placed: those that land out of sight let it go again, until it is read.
  struct TookContent {
    ZXQtLayer* layer;
    const LayerDisplayListAndPropertiesUpdateItem* item;
  };
  std::vector<TookContent> took_content_;
  void LetOutOfSightContentWait();
  // The layers of a batch of properties that moved while their content waits.
  std::vector<const ZXQtLayer*> awaiting_moved_;
  std::vector<QPixmap> spare_pixmaps_;

  std::vector<int64_t> layers_with_views_on_screen_;
  // How often a layer with a native view has been drawn, so that a group can tell whether it holds
  // one.
  uint64_t native_views_drawn_ = 0;
  bool layers_moved_ = false;

  struct PendingClip {
    QPainter* painter = nullptr;
    const QRegion* region = nullptr;
    Beneath* beneath = nullptr;  // Until it is settled.
  };
  PendingClip deferred_clip_;
  // Whether every clip that the paint under way has set on its painter lies on whole device
  // pixels, where smoothing turned off and on again changes nothing that they keep.
  bool clips_on_device_pixels_ = false;

  // A run of sibling layers whose views are drawn with the layers' hints: each leaves them on for
  // the next, which mostly wants the same, and whatever draws otherwise, or the end of the run,
  // puts back the hints that the painter had before.
  struct SiblingHints {
    const QPainter* painter = nullptr;
    int before = 0;        // A `QPainter::RenderHints`, while `pending`.
    bool pending = false;  // Whether the painter still has the last layer's hints on.
  };
  SiblingHints* sibling_hints_ = nullptr;  // The innermost run under way.

  // What was dropped during a paint, which may still be using it.
  int paint_depth_ = 0;
  std::vector<std::unique_ptr<ZXQtLayer>> retired_layers_;
  std::vector<ZXQtLayerContent> retired_contents_;
};

}  // namespace zxui
