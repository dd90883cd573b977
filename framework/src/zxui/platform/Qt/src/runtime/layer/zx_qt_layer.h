#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <QRectF>
#include <QRegion>
#include <QTransform>

#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_info.h"

namespace zxui {

class RenderLayer;
class ZXQtLayerRoot;

// The Qt side of one render layer: a node of the tree that a `ZXQtLayerRoot` owns and changes.
//
// Each layer knows the extent of its subtree in its parent's coordinates. Painting skips a subtree
// with one test, and moving a layer costs nothing for the layers below it.
class ZXQtLayer {
 public:
  // A region being painted, with the bounds that each layer on the way tests.
  struct PaintArea {
    explicit PaintArea(const QRegion& region)
        : region(region), bounds(region.boundingRect()), one_rect(region.rectCount() <= 1) {}
    const QRegion& region;
    QRectF bounds;  // Empty when the region is.
    bool one_rect;
  };

  ZXQtLayer(int64_t id, ZXQtLayerRoot* root) : id_(id), root_(root) {}
  // From a pool of its own, so that each layer begins a cache line.
  static void* operator new(size_t size);
  static void operator delete(void* block, size_t size);
  ZXQtLayer(const ZXQtLayer&) = delete;
  ZXQtLayer& operator=(const ZXQtLayer&) = delete;
  ~ZXQtLayer() { StopAwaitingContent(); }

  int64_t id() const { return id_; }
  // Its content is read through content().
  const ZXQtLayerInfo& info() const { return info_; }
  // What the layer draws. One whose render layer awaited recording converts it when it is first
  // read; until then the layer's extent is its bounds, beyond which it draws nothing.
  const ZXQtLayerContent& content() const {
    // Converting changes no extent, so every reader, const or not, may do it.
    if (awaits_content_) [[unlikely]]
      const_cast<ZXQtLayer*>(this)->TakeAwaitedContent();
    return info_.content;
  }
  // In drawing order.
  const std::vector<ZXQtLayer*>& sub_layers() const { return sub_layers_; }

  // Where the origin of the parent lies in the root, leaving transforms aside.
  QPointF Offset() const;
  // What the layer and its subtree may cover in the root; empty while it is hidden or detached.
  QRectF ScreenRect();
  // Whether this layer or an ancestor has a transform.
  bool IsTransformed() const;
  // Where its own drawing, and so its widgets, lie in the root as it is drawn there: moved by the
  // bounds of the layer and its ancestors, their transforms and their canvas transforms, and cut by
  // their clips. Its own clip is left aside, which does not cut its own drawing unless it has a
  // shape.
  NativePlacement PlacementOfNativeViews() const;
  // Whether a transform on the way does more than move the layer, so that its widgets, which
  // cannot turn or scale, do not lie where it draws them.
  bool IsTurnedOrScaled() const {
    const std::optional<QTransform> to_root = PlacementOfNativeViews().to_root;
    return to_root && to_root->type() > QTransform::TxTranslate;
  }

 private:
  friend class ZXQtLayerRoot;
  friend class ZXQtLayerScreenProbe;

  // Appends unless the index names a sub layer.
  void InsertSubLayer(ZXQtLayer& layer, int index);
  bool MoveSubLayer(int64_t id, int from, int to);
  void RemoveFromParent();
  void SetHidden(bool hidden);
  bool IsAttached() const;
  bool HasChangedAncestor() const;
  // Whether the root reaches it through first sub layers alone.
  bool IsFirstAllTheWayDown() const;

  // What the subtree may cover in the parent; empty while the layer is hidden.
  QRectF Extent();
  // Follows a change of the info, and tells whether the extent may be another now.
  bool UpdateExtent();
  QRectF ComputeExtent() const;
  void RefreshChildrenExtent();
  // After a change of the sub layers themselves: all of their extents are read again.
  void InvalidateChildrenExtent();
  // After a change of the extent of one sub layer, which may be out of date itself.
  void NoteSubLayerExtentChanged(const ZXQtLayer& layer) {
    NoteInIndex(layer);
    MarkExtentsStale();
  }
  void NoteInIndex(const ZXQtLayer& layer);
  // Marks the extent of this layer and of its ancestors out of date.
  void MarkExtentsStale();

  // `region` and `offset`, the origin of the parent, are in the painter's coordinates. A
  // compositor layer is only painted with `force`.
  void Draw(QPainter* painter, const QRegion& region, QPointF offset, bool force) {
    Draw(painter, PaintArea(region), offset, force);
  }
  void Draw(QPainter* painter, const PaintArea& area, QPointF offset, bool force);
  [[gnu::noinline]] void DrawWithOwnPainterState(QPainter* painter, const PaintArea& area,
                                                 QPointF offset, QPointF origin);
  bool LeavesPainterToItsViews() const;
  // Puts back the hints that a run of sibling layers left on, before `painter` is used otherwise.
  void SettleSiblingHints(QPainter* painter) const;
  void DrawContent(QPainter* painter, const PaintArea& area, QPointF origin);
  [[gnu::noinline]] void DrawTransformedContent(QPainter* painter, const PaintArea& area,
                                                QPointF origin);
  // `inner` is the area in the coordinates that the sub layers are painted in.
  void DrawContentWithin(QPainter* painter, const PaintArea& inner, QPointF origin);
  void DrawChildrenOffscreen(QPainter* painter, const PaintArea& area, QPointF origin);
  void DrawChildren(QPainter* painter, const PaintArea& area, QPointF origin);
  [[gnu::noinline]] void DrawClippedChildren(QPainter* painter, const PaintArea& area,
                                             QPointF origin);
  // Whether the clip of the layer's effects already keeps the sub layers within its bounds.
  bool EffectsClipChildren(const QPainter& painter) const;
  void DrawSubLayers(QPainter* painter, const PaintArea& visible, QPointF origin);
  void PlaceNativeViews();
  void MoveNativeViewsOutOfSight();
  // What the clips of this layer and its ancestors leave of the area of its sub layers, in its own
  // coordinates, as far as their properties have been updated; none where no clip limits it. A
  // guess for the next changes, which only makes recording later or sooner, and which the sub
  // layers of a long list share.
  std::optional<QRectF> SightOfSubLayers() const;
  // False when those clips leave nothing of `bounds`, a sub layer's.
  static bool MayBeInSight(const QRectF& bounds, const std::optional<QRectF>& sight) {
    return bounds.isValid() && (!sight || (bounds & *sight).isValid());
  }
  // True when they leave nothing of it whatever its width, and so as long as no layer changes but
  // in the width of its bounds, which moves no clip up or down.
  static bool OutOfSightAtAnyWidth(const QRectF& bounds, const std::optional<QRectF>& sight) {
    return sight && (bounds.bottom() <= sight->top() || bounds.top() >= sight->bottom());
  }
  // Whether the sub layers are painted through the clips of all the ancestors alone: none on the
  // way is captured or painted apart from the tree, which would paint them beyond those clips.
  bool PaintsSubLayersOnlyThroughAncestors() const;
  // Lets the content wait until it is read, from `source`, which draws within the bounds. The
  // source hears whether it is awaited.
  void AwaitContent(const std::shared_ptr<RenderLayer>& source);
  // Lets the content go, but for where it draws, to be read again from `source`, which records it
  // as it was: the extent stays what it is, wherever the content draws. The source is not told
  // that it is awaited, so that every change of it reaches this layer. Not while a paint may be
  // using the content; for a layer without sub layers.
  void LetContentWait(const std::shared_ptr<RenderLayer>& source);
  void StopAwaitingContent() {
    if (awaits_content_) StopAwaitingContentNow();
  }
  void StopAwaitingContentNow();
  void TakeAwaitedContent();

  // First what the walks over thousands of layers read of each. A layer begins a cache line: the
  // first holds its parent, its marks, its place in its parent's index and its extent, which a
  // long list's index reads; the next three what a batch reads and changes, up to the properties
  // that begin its info and the extent of its content. What only a layer with sub layers needs
  // lies apart, so that a layer takes four lines.
  ZXQtLayer* parent_ = nullptr;
  bool extents_stale_ = false;
  bool hidden_ = false;
  bool changed_ = false;          // Part of the update that is being applied.
  bool views_on_screen_ = false;  // The root watches where its native views go.
  bool unpainted_ = false;        // Shown since the root last painted; noted by it.
  bool awaits_content_ = false;
  // What it awaits draws where its last content did, rather than within its bounds.
  bool awaits_in_own_extent_ = false;
  // Its properties are those of the last layer item that it took, and nothing changed them since.
  bool took_item_ = false;
  // Where the layer stood among its parent's sub layers when the parent's index last read it.
  uint32_t position_ = 0;
  QRectF extent_;
  std::vector<ZXQtLayer*> sub_layers_;
  struct Children;
  // Kept while it has sub layers, from the first time their extent is read.
  std::unique_ptr<Children> children_;
  std::weak_ptr<RenderLayer> awaited_content_;

  ZXQtLayerInfo info_;

  int64_t id_;
  ZXQtLayerRoot* root_;

  // With many sub layers, painting looks up the few that an area can touch along the axis on which
  // they are spread out, such as the rows of a column. The sub layers are taken in blocks. For
  // each sub layer, the least start of it and of those after it in its block, and the greatest end
  // of it and of those before it in its block; for each block, the least start of the blocks after
  // it, the greatest end of those before it, and what all of its sub layers cover. Together they
  // give each sub layer's reach over the whole list, and both reaches only grow along it. A change
  // of a few sub layers, such as those in sight, reads again only their blocks.
  struct Reach {
    double least_start_from;
    double greatest_end_to;
  };
  struct Block {
    QRectF extent;
    double least_start_after;
    double greatest_end_before;
    bool changed = false;
  };
  struct SubLayerIndex {
    // Whether every block is to be read again, as after a change of the sub layers themselves.
    bool whole = true;
    bool across = false;  // Along x rather than y.
    std::vector<Reach> reaches;
    std::vector<Block> blocks;
    std::vector<uint32_t> changed_blocks;
    // The last look-up, which a paint most often repeats: the search for what covers its area
    // asks for the same sub layers as the drawing.
    double last_start = std::numeric_limits<double>::quiet_NaN();
    double last_end = std::numeric_limits<double>::quiet_NaN();
    std::pair<size_t, size_t> last_near;
  };
  // The indices of the sub layers that may touch `rect`, in this layer's coordinates.
  std::pair<size_t, size_t> SubLayersNear(const QRectF& rect) const;
  std::pair<size_t, size_t> IndexedSubLayersNear(const QRectF& rect) const;
  // Reads the extents of all the sub layers.
  void IndexSubLayers();
  // From the extents of the sub layers of one block, in their order.
  void IndexBlock(size_t block, std::span<const QRectF> extents);
  // Reads again the extents of the sub layers of one block.
  void ReindexBlock(size_t block);
  // From the blocks' extents; gives what all the sub layers cover.
  void IndexBlocks();
  struct Children {
    QRectF extent;
    std::unique_ptr<SubLayerIndex> index;  // Only with many sub layers.
  };
  SubLayerIndex* index() const;
  // What the sub layers cover, in this layer's coordinates, as last read.
  QRectF children_extent() const;
};

inline ZXQtLayer::SubLayerIndex* ZXQtLayer::index() const {
  return children_ ? children_->index.get() : nullptr;
}

inline QRectF ZXQtLayer::children_extent() const {
  return children_ ? children_->extent : QRectF();
}

inline std::pair<size_t, size_t> ZXQtLayer::SubLayersNear(const QRectF& rect) const {
  if (!index()) return {0, sub_layers_.size()};
  return IndexedSubLayersNear(rect);
}

}  // namespace zxui
