#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_root.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include <QPainter>

#include "base/log.h"
#include "base/small_vector.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_capturable_helper.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_screen_probe.h"
#include "zxui/platform/Qt/src/util/zx_qt_conversions.h"

namespace zxui {

class ZXQtLayerRoot::PaintScope {
 public:
  explicit PaintScope(ZXQtLayerRoot& root) : root_(root) { ++root_.paint_depth_; }
  PaintScope(const PaintScope&) = delete;
  ~PaintScope() {
    if (--root_.paint_depth_ > 0) return;
    root_.retired_layers_.clear();
    root_.retired_contents_.clear();
  }

 private:
  ZXQtLayerRoot& root_;
};

ZXQtLayer* ZXQtLayerRoot::Find(int64_t id) {
  const auto entry = layers_.find(id);
  return entry == layers_.end() ? nullptr : &entry->second;
}

ZXQtLayer* ZXQtLayerRoot::FindSubLayerById(int64_t id) {
  ZXQtLayer* layer = Find(id);
  return layer && layer->IsAttached() ? layer : nullptr;
}

void ZXQtLayerRoot::ConstructLayerTree(const RenderLayerSkeletonNode& tree) {
  cover_may_have_changed_ = true;
  while (!sub_layers_.empty()) DestroyLayer(*sub_layers_.back());
  InsertSubLayer(MakeLayerTree(tree), -1);
}

void ZXQtLayerRoot::Apply(const RenderLayerOperation& operation) {
  cover_may_have_changed_ = true;
  std::visit([this](const auto& params) { Perform(params); }, operation.params);
}

void ZXQtLayerRoot::Perform(const RenderLayerOperation::Insert& insert) {
  if (FindSubLayerById(insert.parent_id)) {
    ZXQtLayer& layer = MakeLayerTree(insert.subtree);
    // Making the subtree replaces layers with the same ids, and the parent may have been below one.
    if (ZXQtLayer* parent = FindSubLayerById(insert.parent_id)) {
      parent->InsertSubLayer(layer, insert.index);
      MarkDirty(layer.ScreenRect());
      NoteShown(layer);
      return;
    }
    DestroyLayer(layer);
  }
  KLOG(kError) << "cannot find layer: " << insert.parent_id;
}

void ZXQtLayerRoot::Perform(const RenderLayerOperation::Remove& remove) {
  ZXQtLayer* layer = FindSubLayerById(remove.layer_id);
  if (!layer) {
    KLOG(kError) << "cannot find layer: " << remove.layer_id;
  } else if (remove.discard) {
    DestroyLayer(*layer);
  } else {
    DetachLayer(*layer);
  }
}

void ZXQtLayerRoot::Perform(const RenderLayerOperation::Move& move) {
  ZXQtLayer* parent = FindSubLayerById(move.parent_id);
  if (!parent) {
    KLOG(kError) << "cannot find parent layer: " << move.parent_id;
  } else if (parent->MoveSubLayer(move.layer_id, move.from, move.to)) {
    MarkDirty(parent->sub_layers_[move.to]->ScreenRect());
  } else {
    KLOG(kError) << "cannot move sub layer: " << move.layer_id;
  }
}

void ZXQtLayerRoot::Perform(const RenderLayerOperation::Hidden& hidden) {
  ZXQtLayer* layer = Find(hidden.layer_id);
  if (!layer || layer->hidden_ == hidden.hidden) return;
  MarkDirty(layer->ScreenRect());
  layer->SetHidden(hidden.hidden);
  MarkDirty(layer->ScreenRect());
  if (!hidden.hidden) NoteShown(*layer);
}

void ZXQtLayerRoot::Perform(const RenderLayerOperation::Destroy& destroy) {
  ZXQtLayer* layer = Find(destroy.layer_id);
  if (layer && !layer->IsAttached()) {
    DestroyLayer(*layer);
  } else {
    KLOG(kError) << "cannot destroy sub layer: " << destroy.layer_id;
  }
}

ZXQtLayer& ZXQtLayerRoot::MakeLayerTree(const RenderLayerSkeletonNode& node) {
  std::vector<int64_t> orphans;
  ZXQtLayer& top = MakeLayer(node, orphans);
  for (const int64_t id : orphans) {
    ZXQtLayer* orphan = Find(id);
    if (orphan && !orphan->parent_ && orphan != &top) DestroyLayer(*orphan);
  }
  return top;
}

// An id stands in the tree only once. A layer that is known already is kept with its subtree if
// the node asks for that. Otherwise it starts afresh, and its sub layers become orphans, which a
// later node may still claim.
ZXQtLayer& ZXQtLayerRoot::MakeLayer(const RenderLayerSkeletonNode& node,
                                    std::vector<int64_t>& orphans) {
  const auto [entry, is_new] = layers_.try_emplace(node.layer_id, node.layer_id, this);
  ZXQtLayer& layer = entry->second;
  if (!is_new) {
    DetachLayer(layer);
    if (!node.Has(RenderLayerSkeletonNode::kAlreadyConstructed)) {
      while (!layer.sub_layers_.empty()) {
        orphans.push_back(layer.sub_layers_.back()->id_);
        layer.sub_layers_.back()->RemoveFromParent();
      }
      ReplaceContent(layer, {});
      layer.StopAwaitingContent();
      layer.info_ = {};
      layer.InvalidateChildrenExtent();
    }
    RetainCaptureKey(layer);
  }
  layer.SetHidden(node.Has(RenderLayerSkeletonNode::kHidden));
  layer.sub_layers_.reserve(node.children.size());
  for (const RenderLayerSkeletonNode& child : node.children) {
    layer.InsertSubLayer(MakeLayer(child, orphans), -1);
  }
  return layer;
}

void ZXQtLayerRoot::DetachLayer(ZXQtLayer& layer) {
  if (layer.parent_) MarkDirty(layer.ScreenRect());
  layer.RemoveFromParent();
  ReleaseCaptureKey(layer);
}

void ZXQtLayerRoot::DestroyLayer(ZXQtLayer& layer) {
  DetachLayer(layer);
  EraseLayerInfoRecursively(layer);
}

void ZXQtLayerRoot::EraseLayerInfoRecursively(ZXQtLayer& layer) {
  for (ZXQtLayer* child : layer.sub_layers_) EraseLayerInfoRecursively(*child);
  ReleaseCaptureKey(layer);
  Layers::node_type node = layers_.extract(layer.id_);
  if (paint_depth_ > 0) retired_layers_.push_back(std::move(node));
}

void ZXQtLayerRoot::ReplaceContent(ZXQtLayer& layer, ZXQtLayerContent content) {
  if (paint_depth_ > 0) retired_contents_.push_back(std::move(layer.info_.content));
  layer.info_.content = std::move(content);
}

void ZXQtLayerRoot::Fill(ZXQtLayer& layer, const DisplayList& display_list) {
  if (!layer.info_.content.Refill(display_list)) {
    ReplaceContent(layer, ZXQtLayerContent::From(display_list, layer.id_));
  }
}

// The old and the new area of a changed layer cover its whole subtree, so only the topmost changed
// layers are marked dirty.
template <typename Update, typename Change>
void ZXQtLayerRoot::ApplyBatch(std::span<const Update> updates, Change change) {
  for (const Update& update : updates) {
    ZXQtLayer* layer = changed_layers_.emplace_back(Changed{Find(update.layer_id)}).layer;
    if (!layer) continue;
    layer->changed_ = true;
    NoteChanged(*layer);
  }
  for (Changed& changed : changed_layers_) {
    ZXQtLayer* layer = changed.layer;
    if (!layer || layer->HasChangedAncestor()) continue;
    changed.topmost = true;
    // One that is not in the picture yet has left nothing where it was: its old place was
    // marked when it was hidden, or it was never shown there.
    if (layer->unpainted_) continue;
    changed.old_rect = layer->ScreenRect();
    changed.old_extent = layer->Extent();
    MarkDirty(*changed.old_rect);
  }
  for (size_t i = 0; i < updates.size(); ++i) {
    ZXQtLayer* layer = changed_layers_[i].layer;
    change(layer, updates[i]);
    if (layer && layer->UpdateExtent()) layers_moved_ = true;
  }
  // Under ancestors that did not change, a layer whose subtree reaches as far as before, the
  // changes below it included, is where it was.
  for (const Changed& changed : changed_layers_) {
    if (!changed.topmost) continue;
    if (!changed.old_rect || !IsSameRect(changed.layer->Extent(), changed.old_extent)) {
      MarkDirty(changed.layer->ScreenRect());
    }
  }

  for (const Changed& changed : changed_layers_) {
    if (changed.layer) changed.layer->changed_ = false;
  }
  changed_layers_.clear();
}

void ZXQtLayerRoot::UpdateLayerInfos(
    std::span<const LayerDisplayListAndPropertiesUpdateItem> items) {
  // Shapes are client code, which must not run in the middle of a batch.
  for (const auto& item : items) item.layer->ReScalarize();
  ApplyBatch(items, [this](ZXQtLayer* layer, const auto& item) {
    if (!layer) return;
    const ScalarizedLayerProperties properties = item.layer->scalarized_properties();
    // A layer that stays where it was, as one that changes its colour, is where it was seen.
    const QRectF bounds = ToQRectF(properties.bounds);
    const bool moves = !IsSameRect(bounds, layer->info_.bounds);
    SetProperties(*layer, properties);
    layer->info_.offscreen_children = properties.has_overlapping_rendering;
    if (moves) moved_layers_.push_back({layer, item.layer});
    // A paint under way may be using the content, which must then be replaced at once. A layer
    // that awaits recording draws within its bounds, and records no client code's drawing.
    if (item.layer->AwaitsRecording() && paint_depth_ == 0) {
      layer->AwaitContent(*item.holder);
      return;
    }
    layer->StopAwaitingContent();
    const DisplayList& display_list = item.layer->display_list();
    if (paint_depth_ > 0) {
      ReplaceContent(*layer, ZXQtLayerContent::From(display_list, layer->id_));
    } else {
      Fill(*layer, display_list);
    }
  });
  // Once the whole batch is in, as a layer may come before the ancestor that clips it.
  for (const auto& [layer, source] : moved_layers_) source->NoteOutOfSight(!layer->MayBeInSight());
  moved_layers_.clear();
}

void ZXQtLayerRoot::UpdateLayerPropertiesInBatches(std::span<const LayerPropertiesUpdate> updates) {
  if (ApplyAsScroll(updates)) return;
  ApplyBatch(updates, [this](ZXQtLayer* layer, const auto& update) {
    if (layer) {
      SetProperties(*layer, *update.properties);
    } else {
      KLOG(kInfo) << "update properties for non-existent layer (" << update.layer_id
                  << "), skip it.";
    }
  });
}

void ZXQtLayerRoot::NoteChanged(const ZXQtLayer& layer) {
  if (!cover_may_have_changed_ && layer.IsFirstAllTheWayDown()) cover_may_have_changed_ = true;
}

void ZXQtLayerRoot::NoteShown(ZXQtLayer& layer) {
  constexpr size_t kMaxNoted = 1024;
  if (shown_since_paint_.size() < kMaxNoted) {
    shown_since_paint_.push_back(layer.id_);
    layer.unpainted_ = true;
  } else {
    many_shown_since_paint_ = true;
  }
}

// Whether the properties add at most a clip of the sub layers to a layer's drawing.
static bool AddsAtMostAClip(const ZXQtLayerInfo& info) {
  const ZXQtLayerInfo::Effects* effects = info.effects.get();
  // Its instructions are then its identity transform and its clip.
  constexpr size_t kTransformAndClip = 2;
  return !effects || (effects->transform.isIdentity() && !effects->shadow &&
                      effects->instructions.size() == kTransformAndClip && info.clip_children);
}

// A layer that only moves keeps its pixels.
static bool OnlyMoves(const ZXQtLayer& layer, const ScalarizedLayerProperties& properties) {
  const ZXQtLayerInfo& info = layer.info();
  const QRectF bounds = ToQRectF(properties.bounds);
  return !info.effects && !info.clip_children && info.global_key == properties.global_key &&
         bounds.size() == info.bounds.size() && properties.scale_x == 1 &&
         properties.scale_y == 1 && properties.alpha >= 1 && properties.translation_x == 0 &&
         properties.translation_y == 0 && properties.rotation_x == 0 &&
         properties.rotation_y == 0 && properties.rotation_z == 0 &&
         properties.shadow_elevation <= 0 && !properties.clip;
}

// A list that scrolls moves every item that shows by the same distance. Those items are not
// repainted; the area's pixels move instead, and only the strip that they leave is repainted.
// Anything else that changed, such as an item that came from the other end, is repainted where
// it was, where it is, and where its old pixels are moved to.
bool ZXQtLayerRoot::ApplyAsScroll(std::span<const LayerPropertiesUpdate> updates) {
  if (scroll_ || updates.empty() || many_shown_since_paint_) return false;
  ZXQtLayer* first = Find(updates.front().layer_id);
  if (!first || !first->parent_) return false;
  ZXQtLayer& frame = *first->parent_;
  const std::optional<QRectF> area = ScrollableArea(frame);
  if (!area) return false;

  // Each layer is looked up, and asked whether it only moves, once.
  struct Moved {
    ZXQtLayer* layer;
    bool only_moves;
  };
  std::vector<Moved> moved;
  moved.reserve(updates.size());
  std::optional<QPointF> delta;
  for (const LayerPropertiesUpdate& update : updates) {
    ZXQtLayer* layer = Find(update.layer_id);
    if (!layer || layer->parent_ != &frame) return false;
    moved.push_back({layer, OnlyMoves(*layer, *update.properties)});
    if (!delta && layer->extent_.isValid() && moved.back().only_moves) {
      delta = ToQRectF(update.properties->bounds).topLeft() - layer->info_.bounds.topLeft();
    }
  }
  const auto whole = [](double value) { return value == std::round(value); };
  if (!delta || delta->isNull() || !whole(delta->x()) || !whole(delta->y()) ||
      std::abs(delta->x()) >= area->width() || std::abs(delta->y()) >= area->height()) {
    return false;
  }

  for (size_t i = 0; i < updates.size(); ++i) {
    ZXQtLayer& layer = *moved[i].layer;
    moved[i].only_moves =
        moved[i].only_moves &&
        ToQRectF(updates[i].properties->bounds).topLeft() - layer.info_.bounds.topLeft() == *delta;
    layer.changed_ = true;
    NoteChanged(layer);
  }
  // A sub layer that stays where it was must not show in the area, unless it is not on the
  // screen yet.
  const QRectF local_area = frame.info_.clip_rect;
  const bool others_show = std::ranges::any_of(frame.sub_layers_, [&](ZXQtLayer* layer) {
    return !layer->changed_ && layer->Extent().intersects(local_area) &&
           std::ranges::find(shown_since_paint_, layer->id_) == shown_since_paint_.end();
  });
  for (const Moved& entry : moved) entry.layer->changed_ = false;
  if (others_show) return false;

  // What was marked before showed in the old picture, and moves with it.
  const std::vector<QRectF> marked = dirty_rects_;
  for (const QRectF& rect : marked) MarkDirty(rect.translated(*delta) & *area);
  for (size_t i = 0; i < updates.size(); ++i) {
    ZXQtLayer& layer = *moved[i].layer;
    const bool moves = moved[i].only_moves;
    if (!moves) {
      const QRectF old_rect = layer.ScreenRect();
      MarkDirty(old_rect);
      MarkDirty(old_rect.translated(*delta) & *area);
    }
    SetProperties(layer, *updates[i].properties);
    if (layer.UpdateExtent()) layers_moved_ = true;
    if (!moves) MarkDirty(layer.ScreenRect());
  }
  const QRect pixels = area->toRect();
  const QPoint distance = delta->toPoint();
  for (const QRect& uncovered : QRegion(pixels) - QRegion(pixels.translated(distance))) {
    MarkDirty(uncovered);
  }
  scroll_ = Scroll{pixels, distance};
  scrolled_since_paint_ = true;
  return true;
}

// The area, in the root, that shows only the sub layers of `frame`, on whole pixels and with
// nothing over it or under it but the widget's own background.
std::optional<QRectF> ZXQtLayerRoot::ScrollableArea(const ZXQtLayer& frame) {
  const ZXQtLayerInfo& info = frame.info_;
  if (!info.clip_rect.isValid() || !frame.content().instructions.empty()) return {};
  if (info.offscreen_children || info.content.children_transform || !AddsAtMostAClip(info)) {
    return {};
  }
  const QRectF area = info.clip_rect.translated(frame.Offset() + info.bounds.topLeft());
  const auto whole = [](double value) { return value == std::round(value); };
  if (!whole(area.x()) || !whole(area.y()) || !whole(area.width()) || !whole(area.height())) {
    return {};
  }

  for (const ZXQtLayer* layer = &frame; layer != this; layer = layer->parent_) {
    if (!layer->parent_ || layer->hidden_) return {};
    const ZXQtLayer& parent = *layer->parent_;
    const ZXQtLayerInfo& around = parent.info_;
    if (around.offscreen_children || parent.content().children_transform) return {};
    const QPointF origin = parent.Offset() + around.bounds.topLeft();
    // A clip around the area leaves it as it is.
    if (!AddsAtMostAClip(around)) return {};
    if (around.clip_children && !around.clip_rect.translated(origin).contains(area)) return {};
    if (around.content.drawn_rect.translated(origin).intersects(area)) return {};
    for (ZXQtLayer* sibling : parent.sub_layers_) {
      if (sibling != layer && sibling->ScreenRect().intersects(area)) return {};
    }
  }
  return area;
}

void ZXQtLayerRoot::SetProperties(ZXQtLayer& layer, const ScalarizedLayerProperties& properties) {
  if (properties.global_key != layer.info_.global_key) ReleaseCaptureKey(layer);
  layer.info_.UpdateProperties(properties);
  // The render layer records within its bounds as they are when it is read.
  if (layer.awaits_content_)
    layer.info_.content.drawn_rect = QRectF(QPointF(), layer.info_.bounds.size());
  if (layer.parent_) RetainCaptureKey(layer);
}

void ZXQtLayerRoot::RetainCaptureKey(const ZXQtLayer& layer) {
  if (const int64_t key = layer.info_.global_key) {
    ZXQtCapturableHelper::SharedInstance()->RetainCapturableLayer(key, this, layer.id_);
  }
}

void ZXQtLayerRoot::ReleaseCaptureKey(const ZXQtLayer& layer) {
  if (const int64_t key = layer.info_.global_key) {
    ZXQtCapturableHelper::SharedInstance()->ReleaseCapturableLayer(key, this, layer.id_);
  }
}

void ZXQtLayerRoot::WillDestroy() { ZXQtCapturableHelper::ReleaseCapturableLayers(this); }

void ZXQtLayerRoot::MarkDirty(const QRectF& rect) {
  if (!rect.isValid()) return;
  if (dirty_rects_.empty() || dirty_rects_.back() != rect) dirty_rects_.push_back(rect);
}

// Whether a layer's own drawing, before its sub layers, settles what covers an area: true where
// one of its fills hides it, false where something changes the painter, which changes every fill
// after it, and nothing where all of them let what lies under the area show through.
static std::optional<bool> SettledByOwnFills(const ZXQtLayerContent& content, const QRectF& local) {
  for (const ZXQtLayerInstruction& instruction :
       std::span(content.instructions).first(content.children_index)) {
    switch (instruction->type()) {
      case LayerInstructionType::kPaint:
        if (instruction->Hides(local)) return true;
        break;
      case LayerInstructionType::kNative:
      case LayerInstructionType::kShadow:
      case LayerInstructionType::kText:
        break;
      default:
        return false;
    }
  }
  return std::nullopt;
}

// The first sub layer paints before its siblings, so the search follows first sub layers down, as
// long as nothing on the way moves, clips or blends what they paint.
bool ZXQtLayerRoot::Hides(const QRectF& area) const {
  if (area.isEmpty()) return false;
  QPointF origin;
  for (const ZXQtLayer* layer = this;; layer = layer->sub_layers_.front()) {
    const ZXQtLayerInfo& info = layer->info_;
    if (layer->hidden_ || info.effects || info.offscreen_children || layer->content().compositor) {
      return false;
    }
    origin += info.bounds.topLeft();
    const QRectF local = area.translated(-origin);
    const ZXQtLayerContent& content = info.content;
    if (const std::optional<bool> settled = SettledByOwnFills(content, local)) return *settled;
    if (content.children_transform || layer->sub_layers_.empty()) return false;
    if (info.clip_children && !QRectF(QPointF(), info.bounds.size()).contains(local)) {
      return false;
    }
  }
}

namespace {

// A search for what covers an area gives up, and lets what lies beneath be painted, after this
// many layers.
constexpr int kMaxCoverVisits = 4096;
// An edge this close to a device pixel's edge counts as lying on it.
constexpr double kPixelSlack = 1e-6;
// A row of boxes, or a column of rows.
constexpr size_t kTypicalSpanCount = 32;

// Pieces that cover an area together, each a span along one axis of it that it covers across the
// whole of the other, in device pixels.
class JoinedSpans {
 public:
  // Whole device pixels along the axis, from `start` up to `end`.
  struct Span {
    double start;
    double end;
  };

  // `offset` takes the coordinates of the pieces to the root's, and `scale` those to device pixels.
  JoinedSpans(bool across, double offset, double scale)
      : across_(across), offset_(offset), scale_(scale) {}

  // The whole device pixels along the axis that `rect` covers, if it reaches over all of `area`
  // across the axis; empty otherwise.
  Span Inside(const QRectF& rect, const QRectF& area) const {
    const bool spans = across_ ? rect.top() <= area.top() && area.bottom() <= rect.bottom()
                               : rect.left() <= area.left() && area.right() <= rect.right();
    if (!spans) return {};
    return {std::ceil(ToDevice(Start(rect)) - kPixelSlack),
            std::floor(ToDevice(End(rect)) + kPixelSlack)};
  }
  void Add(Span pixels) {
    if (pixels.start < pixels.end) spans_.push_back(pixels);
  }
  // `pixels` back in the coordinates of the pieces, as a band of `area`.
  QRectF Band(Span pixels, const QRectF& area) const {
    const double start = pixels.start / scale_ - offset_;
    const double end = pixels.end / scale_ - offset_;
    return across_ ? QRectF(start, area.top(), end - start, area.height())
                   : QRectF(area.left(), start, area.width(), end - start);
  }

  // Whether the spans leave no device pixel of `area` uncovered. Two pieces that meet off the pixel
  // grid would each cover the pixel that they share only in part, so each counts only for the
  // whole pixels that it covers.
  bool Cover(const QRectF& area) {
    if (!std::ranges::is_sorted(spans_, {}, &Span::start))
      std::ranges::sort(spans_, {}, &Span::start);
    double reached = std::floor(ToDevice(Start(area)) + kPixelSlack);
    const double goal = std::ceil(ToDevice(End(area)) - kPixelSlack);
    for (const auto& [start, end] : spans_) {
      if (start > reached) return false;
      reached = std::max(reached, end);
      if (reached >= goal) return true;
    }
    return false;
  }

 private:
  double Start(const QRectF& rect) const { return across_ ? rect.left() : rect.top(); }
  double End(const QRectF& rect) const { return across_ ? rect.right() : rect.bottom(); }
  double ToDevice(double at) const { return (at + offset_) * scale_; }

  bool across_;
  double offset_;
  double scale_;
  base::SmallVector<Span, kTypicalSpanCount> spans_;
};

}  // namespace

bool ZXQtLayerRoot::Covers(const QRectF& area, QPointF device_scale) {
  if (area.isEmpty() || !Encloses(Extent(), area)) return false;
  if (Covers(*this, area)) return true;
  CoverSearch search{device_scale, kMaxCoverVisits};
  return search.JoinsPieces() && CoversTogether(*this, area, QPointF(), search);
}

// An opaque fill overwrites whatever was painted under it, whichever layer painted that, so the
// search goes down every sub layer that could hold such a fill, not only the first.
bool ZXQtLayerRoot::Covers(ZXQtLayer& layer, const QRectF& area) {
  const ZXQtLayerInfo& info = layer.info_;
  if (layer.hidden_ || info.effects || info.offscreen_children || layer.content().compositor) {
    return false;
  }
  const QRectF local = area.translated(-info.bounds.topLeft());
  const ZXQtLayerContent& content = info.content;
  // Plain fills leave the painter alone, and none of them hides an area that all of them do not
  // reach over.
  if (content.changes_painter || Encloses(content.drawn_rect, local)) {
    if (const std::optional<bool> settled = SettledByOwnFills(content, local)) return *settled;
  }
  if (content.children_transform || layer.sub_layers_.empty()) return false;
  if (info.clip_children && !Encloses(QRectF(QPointF(), info.bounds.size()), local)) return false;
  const auto [first, last] = layer.SubLayersNear(local);
  for (size_t i = std::min(last, layer.sub_layers_.size()); i-- > first;) {
    ZXQtLayer& sub_layer = *layer.sub_layers_[i];
    if (Encloses(sub_layer.Extent(), local) && Covers(sub_layer, local)) return true;
  }
  return false;
}

// Where no one fill or sub layer covers the area, those that lie side by side may cover it
// together, as the boxes of a row cover the row and the rows cover their column. This search
// follows the one above, which has found no such fill or sub layer, and changes nothing of the
// painter on its way.
bool ZXQtLayerRoot::CoversTogether(ZXQtLayer& layer, const QRectF& area, QPointF origin,
                                   CoverSearch& search) {
  if (--search.visits_left < 0) return false;
  const ZXQtLayerInfo& info = layer.info_;
  const ZXQtLayerContent& content = layer.content();
  if (layer.hidden_ || info.effects || info.offscreen_children || content.compositor ||
      content.changes_painter) {
    return false;
  }
  const QRectF local = area.translated(-info.bounds.topLeft());
  const QPointF layer_origin = origin + info.bounds.topLeft();
  const bool searches_sub_layers =
      !content.children_transform && !layer.sub_layers_.empty() &&
      (!info.clip_children || Encloses(QRectF(QPointF(), info.bounds.size()), local));
  size_t first = 0;
  size_t end = 0;
  if (searches_sub_layers) {
    const auto near = layer.SubLayersNear(local);
    first = near.first;
    end = std::min(near.second, layer.sub_layers_.size());
  }
  // One that reaches over all of the area may hold pieces that cover it.
  for (size_t i = end; i-- > first;) {
    ZXQtLayer& sub_layer = *layer.sub_layers_[i];
    if (Encloses(sub_layer.Extent(), local) &&
        CoversTogether(sub_layer, local, layer_origin, search)) {
      return true;
    }
  }
  const QPointF scale = search.device_scale;
  for (const bool across : {true, false}) {
    JoinedSpans spans(across, across ? layer_origin.x() : layer_origin.y(),
                      across ? scale.x() : scale.y());
    // Each fill overwrites what was painted beneath it, before the sub layers or after them.
    for (const ZXQtLayerInstruction& instruction : content.instructions) {
      if (const std::optional<QRectF> opaque = instruction->OpaqueRect()) {
        spans.Add(spans.Inside(*opaque, local));
      }
    }
    for (size_t i = first; i < end && search.visits_left > 0; ++i) {
      ZXQtLayer& sub_layer = *layer.sub_layers_[i];
      if (Encloses(sub_layer.Extent(), local)) continue;
      const JoinedSpans::Span pixels = spans.Inside(sub_layer.Extent(), local);
      if (pixels.start >= pixels.end) continue;
      const QRectF band = spans.Band(pixels, local).intersected(local);
      if (band.isEmpty()) continue;
      if (Covers(sub_layer, band) || CoversTogether(sub_layer, band, layer_origin, search)) {
        spans.Add(pixels);
      }
    }
    if (spans.Cover(local)) return true;
  }
  return false;
}

void ZXQtLayerRoot::Paint(QPainter* painter, const QRegion& region, const QRect& viewport) {
  const PaintScope scope(*this);
  PaintedSolid();
  Draw(painter, region, {}, /*force=*/false);
  // Native views whose pixels were moved have not been painted, nor placed.
  if (std::exchange(scrolled_since_paint_, false)) {
    const std::vector<int64_t> watched = layers_with_views_on_screen_;
    for (const int64_t id : watched) {
      if (ZXQtLayer* layer = FindSubLayerById(id)) layer->PlaceNativeViews();
    }
  }
  if (std::exchange(layers_moved_, false)) FollowMovedNativeViews(viewport);
}

void ZXQtLayerRoot::PaintLayer(ZXQtLayer& layer, QPainter* painter, const QRectF& rect,
                               bool force) {
  // Native views are placed as they are painted, so the layer keeps its true offset.
  const PaintScope scope(*this);
  ApplyDeferredClip(painter);
  const QPointF offset = layer.Offset();
  painter->save();
  painter->translate(-offset);
  layer.Draw(painter, rect.translated(offset).toAlignedRect(), offset, force);
  painter->restore();
}

std::optional<QRgb> ZXQtLayerRoot::SolidColorOf(const QRectF& area) {
  if (scrolled_since_paint_ || layers_moved_ || area.isEmpty()) return std::nullopt;
  const Topmost topmost = TopmostOver(*this, area);
  if (topmost.kind != Topmost::Kind::kOpaqueFill) return std::nullopt;
  return topmost.color;
}

void ZXQtLayerRoot::PaintedSolid() {
  for (const int64_t id : shown_since_paint_) {
    if (ZXQtLayer* layer = Find(id)) layer->unpainted_ = false;
  }
  shown_since_paint_.clear();
  many_shown_since_paint_ = false;
  if (paint_depth_ == 0) {
    retired_layers_.clear();
    retired_contents_.clear();
  }
}

// The paint's own order, backwards: the fills after the sub layers, the sub layers from the last,
// then the fills before them. Whatever else the paint would meet on the way, or a fill that paints
// only part of the area, leaves the answer to a paint.
ZXQtLayerRoot::Topmost ZXQtLayerRoot::TopmostOver(ZXQtLayer& layer, const QRectF& area) {
  using Kind = Topmost::Kind;
  // As the paint, which passes over a layer whose extent misses the area; a hidden one has none.
  const QRectF extent = layer.Extent().normalized();
  if (extent.isEmpty() || extent.left() >= area.right() || area.left() >= extent.right() ||
      extent.top() >= area.bottom() || area.top() >= extent.bottom()) {
    return {Kind::kNothing};
  }
  const ZXQtLayerInfo& info = layer.info_;
  // Content that awaits its conversion is converted, as the paint would.
  const ZXQtLayerContent& content = layer.content();
  if (info.effects || info.offscreen_children || content.compositor || content.changes_painter ||
      content.has_native_view || content.children_transform) {
    return {Kind::kOther};
  }
  const QRectF local = area.translated(-info.bounds.topLeft());
  // Without anything that changes the painter, every instruction is a plain fill.
  const std::span<const ZXQtLayerInstruction> fills = content.instructions;
  const size_t children_index = std::min<size_t>(content.children_index, fills.size());
  if (const Topmost after = TopmostFillOver(fills.subspan(children_index), local);
      after.kind != Kind::kNothing) {
    return after;
  }
  if (!layer.sub_layers_.empty()) {
    if (info.clip_children && !Encloses(QRectF(QPointF(), info.bounds.size()), local)) {
      return {Kind::kOther};
    }
    const auto [first, last] = layer.SubLayersNear(local);
    for (size_t i = std::min(last, layer.sub_layers_.size()); i-- > first;) {
      if (const Topmost sub = TopmostOver(*layer.sub_layers_[i], local);
          sub.kind != Kind::kNothing) {
        return sub;
      }
    }
  }
  return TopmostFillOver(fills.first(children_index), local);
}

ZXQtLayerRoot::Topmost ZXQtLayerRoot::TopmostFillOver(std::span<const ZXQtLayerInstruction> fills,
                                                      const QRectF& area) {
  using Kind = Topmost::Kind;
  for (size_t i = fills.size(); i-- > 0;) {
    const auto& fill = static_cast<const LayerFillInstruction&>(*fills[i]);
    const QRectF& rect = fill.rect();
    if (rect.left() >= area.right() || area.left() >= rect.right() || rect.top() >= area.bottom() ||
        area.top() >= rect.bottom()) {
      continue;
    }
    // A smoothed edge is partly transparent, but only on pixels that it crosses, which lie
    // beyond an area on whole pixels that the fill encloses.
    if (fill.Hides(area)) return {Kind::kOpaqueFill, fill.color()};
    return {Kind::kOther};
  }
  return {Kind::kNothing};
}

ZXQtLayerRoot::DeferredClip::DeferredClip(ZXQtLayerRoot& root, QPainter* painter,
                                          const QRegion& region, Beneath* beneath)
    : root_(root), painter_(painter) {
  root_.ApplyDeferredClipNow();
  root_.deferred_clip_ = {painter, &region, beneath};
}

ZXQtLayerRoot::DeferredClip::~DeferredClip() {
  if (root_.DefersClipOf(painter_)) root_.deferred_clip_ = {};
}

void ZXQtLayerRoot::ApplyDeferredClipNow() {
  const PendingClip pending = std::exchange(deferred_clip_, {});
  // Before the clip, which would take a fill of the whole region off Qt's quickest path.
  if (pending.beneath) pending.beneath->Paint();
  if (pending.painter && pending.region) Clip(pending.painter, *pending.region);
}

// Nothing has been painted yet, so a plain fill that hides all of the region, opaque and in the
// painter's own state, leaves nothing beneath it to be seen, whatever is painted after it.
void ZXQtLayerRoot::SettleBeneathBefore(std::span<const ZXQtLayerInstruction> fills,
                                        const QRectF& area, QPointF offset) {
  const LayerFillInstruction* first = LayerFillInstruction::FirstPainted(fills, area, offset);
  if (!first || !deferred_clip_.region) return;
  Beneath* beneath = std::exchange(deferred_clip_.beneath, nullptr);
  const QRectF region(deferred_clip_.region->boundingRect());
  if (!first->Hides(region.translated(-offset))) beneath->Paint();
}

void ZXQtLayerRoot::SettleBeneathNow() {
  if (Beneath* beneath = std::exchange(deferred_clip_.beneath, nullptr)) beneath->Paint();
}

void ZXQtLayerRoot::Clip(QPainter* painter, const QRegion& region) {
  if (region.rectCount() == 1) {
    painter->setClipRect(region.boundingRect());
  } else {
    painter->setClipRegion(region);
  }
}

QPixmap ZXQtLayerRoot::SaveLayer(const QSize& pixels, double ratio) {
  QPixmap pixmap;
  if (!spare_pixmaps_.empty()) {
    pixmap = std::move(spare_pixmaps_.back());
    spare_pixmaps_.pop_back();
  }
  if (pixmap.size() != pixels) pixmap = QPixmap(pixels);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

void ZXQtLayerRoot::RestoreLayer(QPainter* painter, QPixmap pixmap, QPointF position) {
  painter->drawPixmap(position, pixmap);
  spare_pixmaps_.push_back(std::move(pixmap));
}

void ZXQtLayerRoot::WatchNativeViews(ZXQtLayer& layer) {
  if (!std::exchange(layer.views_on_screen_, true)) {
    layers_with_views_on_screen_.push_back(layer.id_);
  }
}

// Painting only places the views that it reaches, and only where they have an area. One that has
// moved out of sight, or that its layer gives no room to, would stay behind, unseen but still
// taking the mouse. One whose layer a clip hides would take it there too, inside the root: it moves
// out of sight, until painting places it again.
void ZXQtLayerRoot::FollowMovedNativeViews(const QRect& viewport) {
  const std::vector<int64_t> watched = std::exchange(layers_with_views_on_screen_, {});
  for (const int64_t id : watched) {
    if (ZXQtLayer* layer = Find(id)) layer->views_on_screen_ = false;
  }
  ZXQtLayerScreenProbe on_screen(viewport);
  for (const int64_t id : watched) {
    ZXQtLayer* layer = Find(id);
    if (!layer) continue;
    if (on_screen.Meets(*layer)) {
      WatchNativeViews(*layer);
      if (!layer->info_.content.has_native_view_without_area) continue;
      layer->PlaceNativeViews();
    } else if (layer->IsAttached()) {
      layer->MoveNativeViewsOutOfSight();
    } else {
      continue;
    }
    on_screen.Forget();
  }
}

}  // namespace zxui
